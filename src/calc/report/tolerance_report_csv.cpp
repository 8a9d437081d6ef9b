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
  for (std::size_t s = 0; s < run.samples.size(); ++s) {
    const ToleranceSample& sample = run.samples[s];
    text += std::to_string(s) + "," + std::to_string(sample.replicate);
    for (double value : sample.values) {
      text += ",";
      AppendShortestText(text, value);
    }
    text += ",";
    text += StatusName(sample.status);
    if (sample.status == CalcStatus::Computed) {
      text += ",";
      AppendShortestText(text, sample.hottestTemperature);
      text += ",";
      AppendShortestText(text, sample.maxTemperature);
      text += ",";
      AppendShortestText(text, sample.headlineTemperature);
      text += ",\n";
    } else {
      // A reason holds no double quote; its commas stay inside the quotes.
      text += ",,,,\"" + sample.reason + "\"\n";
    }
  }
  return text;
}

}  // namespace kalidrox
