/*
 * Writes the samples of a tolerance run as comma-separated text, one line per sample under a
 * header that names the inputs by symbol. The header takes the inputs from the request and the
 * lines take them from the samples, so both must hold the same inputs in the same order.
 */
#include "calc/report/csv_field.h"
#include "calc/report/tolerance_reports.h"
#include "format/number_text.h"

namespace kalidrox {

std::string ToleranceCsv(const ToleranceRun& run) {
  const DataSet& data = run.nominal.data;
  std::string text = "sample,replicate";
  for (const InputTolerance& input : run.request.inputs) {
    text += "," + std::string(data.Field(input.field).symbol);
  }
  text += run.contact == ContactMode::TAK
              ? ",status,hottestTemperature,maxTemperature,contactTemperature,message\n"
              : ",status,hottestTemperature,maxTemperature,centreTemperature,message\n";
  const ToleranceSamples& samples = run.samples;
  for (std::size_t s = 0; s < samples.Count(); ++s) {
    // Samples go round the replicates in turn: with 8 replicates, sample 10 belongs to replicate
    // 2.
    text += std::to_string(s) + "," + std::to_string(s % kToleranceReplicates);
    for (std::size_t k = 0; k < samples.inputs; ++k) {
      text += ",";
      AppendShortestText(text, samples.Value(s, k));
    }
    text += ",";
    text += StatusName(samples.status[s]);
    if (samples.status[s] == CalcStatus::Computed) {
      for (const SampleColumn<double>* temperature :
           {&samples.hottestTemperature, &samples.maxTemperature, &samples.headlineTemperature}) {
        text += ",";
        AppendShortestText(text, (*temperature)[s]);
      }
      text += ",\n";
    } else {
      // Four commas pass the three empty temperatures and open the message column, matching the
      // computed line, which ends in an empty message.
      text += ",,,,";
      AppendQuotedField(text, samples.ReasonOf(s));
      text += "\n";
    }
  }
  return text;
}

}  // namespace kalidrox
