#include "calc/run/tolerance_run.h"

#include <algorithm>
#include <array>
#include <bit>
#include <boost/math/distributions/normal.hpp>
#include <boost/random/sobol.hpp>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>

#include "calc/read/input_diagnosis.h"
#include "calc/run/calculation.h"
#include "calc/run/ordered_chunks.h"
#include "calc/run/sweep_plan.h"
#include "calc/run/varied_entry.h"
#include "thermal/thermal_solver.h"

namespace kalidrox {
namespace {

constexpr long long kMaxSamplesPerChunk = 256;
constexpr long long kChunksPerThread = 8;
constexpr std::size_t kSlotsPerThread = 8;
// The shifts of the replicates come from a generator with this seed, so
// that a run repeats exactly.
constexpr std::uint64_t kShiftSeed = 0x4b414c49;

// The points of the sequence, shifted for each replicate: sample s is point
// s / replicates of the sequence, shifted by the shift of replicate
// s % replicates, modulo 1 (a random shift keeps each replicate as evenly
// spread as the sequence, and makes the replicates independent).
class SamplePoints {
 public:
  SamplePoints(std::size_t dimension, long long samples)
      : dimension_(dimension), shifts_(dimension * kToleranceReplicates) {
    const long long points = (samples + kToleranceReplicates - 1) / kToleranceReplicates;
    boost::random::sobol sequence(dimension);
    points_.resize(static_cast<std::size_t>(points) * dimension);
    for (double& u : points_) u = UnitOf(sequence());
    std::mt19937_64 shifts(kShiftSeed);
    for (double& shift : shifts_) shift = UnitOf(shifts());
  }

  static int ReplicateOf(long long sample) {
    return static_cast<int>(sample % kToleranceReplicates);
  }

  // Coordinate k of sample s, in [0, 1).
  double At(long long sample, std::size_t k) const {
    const auto point = static_cast<std::size_t>(sample / kToleranceReplicates);
    const double u = points_[point * dimension_ + k] +
                     shifts_[static_cast<std::size_t>(ReplicateOf(sample)) * dimension_ + k];
    return u >= 1 ? u - 1 : u;
  }

 private:
  static double UnitOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }

  std::size_t dimension_;
  std::vector<double> points_;
  std::vector<double> shifts_;
};

double ValueAt(const InputTolerance& tolerance, double u) {
  if (tolerance.shape == ToleranceShape::Uniform) {
    return tolerance.nominal + tolerance.halfWidth * (2 * u - 1);
  }
  static const boost::math::normal standard;
  static const double low = boost::math::cdf(standard, -3.0);
  static const double high = boost::math::cdf(standard, 3.0);
  const double p = std::clamp(low + u * (high - low), low, high);
  return tolerance.nominal + tolerance.halfWidth / 3 * boost::math::quantile(standard, p);
}

// A sample's value is kept to this many significant digits, far finer than
// any tolerance: its entry text is then its shortest form, made at once,
// where a value of all 17 digits would be cut to an entry's 16 characters
// digit by digit.
constexpr int kSampleDigits = 10;

// The power of ten by which the values of a band, multiplied and rounded to
// a whole number, keep kSampleDigits significant digits (an exact power up
// to 1e22; the smallest value of an entry, 1e-8, needs 1e17).
double DigitScale(const InputTolerance& tolerance) {
  const double largest = std::abs(tolerance.nominal) + tolerance.halfWidth;
  if (!(largest > 0)) return 1;
  return std::pow(10.0, kSampleDigits - 1 - std::floor(std::log10(largest)));
}

// One thread's copy of the converted entries, in which each sample changes
// only the inputs with tolerances, each through its entry text.
class SampleComputer {
 public:
  SampleComputer(const CalcInput& input, const ToleranceRequest& request,
                 const SamplePoints& points)
      : request_(request), points_(points), input_(input) {
    // A sample's messages name the option its values come from.
    for (const InputTolerance& tolerance : request.inputs) {
      input_ = WithEntry(input_, tolerance.field, input_.data.Field(tolerance.field).text,
                         "--tolerance");
    }
    ConvertEntries(input_.data);
    for (const InputTolerance& tolerance : request.inputs) scales_.push_back(DigitScale(tolerance));
  }

  // Failed samples add their reason to `reasons`.
  void Compute(long long index, ToleranceSamples& samples,
               std::vector<std::pair<std::size_t, std::string>>& reasons) {
    const auto s = static_cast<std::size_t>(index);
    samples.hottestTemperature[s] = samples.maxTemperature[s] = samples.headlineTemperature[s] = 0;
    bool inRange = true, dimension = false;
    for (std::size_t k = 0; k < request_.inputs.size(); ++k) {
      const InputTolerance& tolerance = request_.inputs[k];
      ParameterField& entry = input_.data.Field(tolerance.field);
      const double value = ValueAt(tolerance, points_.At(index, k));
      const double scale = scales_[k];
      entry.text.assign(EntryTextOf(std::round(value * scale) / scale).View());
      entry.value = TextToReal(entry.text).value;
      samples.values[s * samples.inputs + k] = entry.value;
      inRange = inRange && !IsOutOfRange(entry, entry.value);
      dimension = dimension || IsDimension(tolerance.field);
    }
    const DataSet& data = input_.data;
    if (!inRange ||
        (dimension && AreDimensionsOutOfOrder(data.Value(field::h1), data.Value(field::h2),
                                              data.Value(field::h3)))) {
      samples.status[s] = CalcStatus::InputError;
      const InputProblems problems = FindInputProblems(input_);
      reasons.emplace_back(s, problems.empty() ? std::string() : problems.front().message);
      return;
    }
    const SolverReport report = SolveThermalModel(data, results_);
    samples.status[s] = StatusOf(report.outcome);
    if (samples.status[s] != CalcStatus::Computed) {
      reasons.emplace_back(s, SolverFailureText(report.outcome, report.passes));
      return;
    }
    samples.maxTemperature[s] = results_.maxTemperature;
    samples.hottestTemperature[s] = HottestTemperature(results_, data.contact);
    samples.headlineTemperature[s] =
        data.contact == ContactMode::TAK ? results_.contactTemperature : results_.centreTemperature;
  }

 private:
  const ToleranceRequest& request_;
  const SamplePoints& points_;
  std::vector<double> scales_;  // DigitScale of each tolerance
  CalcInput input_;
  ResultSet results_;
};

// What the figures need of the samples, taken in the order of the samples
// while the later ones are still being computed.
class SampleGathering {
 public:
  SampleGathering(ToleranceRun& run, const SamplePoints& points) : run_(run), points_(points) {
    const auto samples = static_cast<std::size_t>(run.request.samples);
    const std::size_t expected = samples / kToleranceReplicates + 1;
    for (Quantity& quantity : quantities_) {
      quantity.all.reserve(samples);
      quantity.perReplicate.resize(kToleranceReplicates);
      for (std::vector<double>& values : quantity.perReplicate) values.reserve(expected);
    }
    quantities_[0].sameAsHottest = false;
    computed_.reserve(samples);
  }

  void Take(std::size_t s) {
    const ToleranceSamples& samples = run_.samples;
    const CalcStatus status = samples.status[s];
    const auto replicate =
        static_cast<std::size_t>(SamplePoints::ReplicateOf(static_cast<long long>(s)));
    if (run_.request.limit && status != CalcStatus::InputError) {
      above_.push_back(status != CalcStatus::Computed ||
                       samples.hottestTemperature[s] > *run_.request.limit);
      aboveReplicate_.push_back(static_cast<int>(replicate));
    }
    if (status != CalcStatus::Computed) {
      const auto same = std::ranges::find(run_.failures, status, &ToleranceFailures::status);
      if (same == run_.failures.end()) {
        run_.failures.push_back({status, 1, std::string(samples.ReasonOf(s))});
      } else {
        ++same->count;
      }
      return;
    }
    computed_.push_back(s);
    const double values[] = {samples.hottestTemperature[s], samples.maxTemperature[s],
                             samples.headlineTemperature[s]};
    for (std::size_t q = 0; q < quantities_.size(); ++q) {
      Quantity& quantity = quantities_[q];
      if (quantity.sameAsHottest) {
        quantity.sameAsHottest =
            std::bit_cast<std::uint64_t>(values[q]) == std::bit_cast<std::uint64_t>(values[0]);
        if (quantity.sameAsHottest) continue;
        // The values so far were the hottest's: they are taken now.
        quantity.all.assign(quantities_[0].all.begin(), quantities_[0].all.end() - 1);
        for (std::size_t r = 0; r < quantity.perReplicate.size(); ++r) {
          const std::vector<double>& taken = quantities_[0].perReplicate[r];
          quantity.perReplicate[r].assign(taken.begin(), taken.end() - (r == replicate ? 1 : 0));
        }
      }
      quantity.all.push_back(values[q]);
      quantity.perReplicate[replicate].push_back(values[q]);
    }
  }

  // The spreads and the shares at once, each on a thread of its own.
  void Finish() {
    std::ranges::stable_sort(run_.failures, std::ranges::greater{}, &ToleranceFailures::count);
    const std::vector<double>& hottest = quantities_[0].all;
    run_.computed = static_cast<long long>(hottest.size());
    run_.shares.resize(run_.samples.inputs);
    {
      std::vector<std::jthread> tasks;
      // A quantity whose every value is the hottest's (with a contact the
      // contact's temperature mostly is) has the hottest's figures.
      if (!quantities_[1].sameAsHottest) {
        tasks.emplace_back([&] { run_.maximum = SpreadOf(quantities_[1]); });
      }
      if (!quantities_[2].sameAsHottest) {
        tasks.emplace_back([&] { run_.headline = SpreadOf(quantities_[2]); });
      }
      for (std::size_t k = 0; k < run_.samples.inputs; ++k) {
        tasks.emplace_back([&, k] {
          std::vector<double> coordinate(computed_.size());
          for (std::size_t i = 0; i < computed_.size(); ++i) {
            coordinate[i] = points_.At(static_cast<long long>(computed_[i]), k);
          }
          run_.shares[k] = {run_.request.inputs[k].field, FirstOrderShare(hottest, coordinate)};
        });
      }
      run_.hottest = SpreadOf(quantities_[0]);
    }
    if (quantities_[1].sameAsHottest) run_.maximum = run_.hottest;
    if (quantities_[2].sameAsHottest) run_.headline = run_.hottest;
    std::ranges::stable_sort(run_.shares, std::ranges::greater{}, &InputVarianceShare::share);
    if (run_.request.limit) {
      run_.aboveLimit = ShareAbove(above_, aboveReplicate_, kToleranceReplicates);
    }
  }

 private:
  struct Quantity {
    std::vector<double> all;
    std::vector<std::vector<double>> perReplicate;
    // While every value taken was the hottest's, none is kept here.
    bool sameAsHottest = true;
  };

  static Spread SpreadOf(const Quantity& quantity) {
    return kalidrox::SpreadOf(quantity.all, quantity.perReplicate);
  }

  ToleranceRun& run_;
  const SamplePoints& points_;
  std::vector<std::size_t> computed_;
  std::array<Quantity, 3> quantities_;  // hottest, maximum, headline
  std::vector<bool> above_;
  std::vector<int> aboveReplicate_;
};

// Each chunk's samples are written in place, by the thread that computes
// them, where no other thread writes; the reasons of its failures are
// handed on in the order of the samples.
struct SampleChunk {
  long long first = 0;
  long long last = 0;
  std::vector<std::pair<std::size_t, std::string>> reasons;
};

void ComputeSamples(const CalcInput& input, const ToleranceRequest& request,
                    const SamplePoints& points, unsigned threads, ToleranceRun& run,
                    SampleGathering& gathering) {
  const long long count = request.samples;
  threads = std::max(threads, 1u);
  const long long perChunk =
      std::clamp<long long>(count / (kChunksPerThread * threads), 1, kMaxSamplesPerChunk);
  const long long chunkCount = (count + perChunk - 1) / perChunk;
  threads = static_cast<unsigned>(std::min<long long>(threads, chunkCount));
  const std::size_t slotCount =
      std::min<std::size_t>(static_cast<std::size_t>(chunkCount), kSlotsPerThread * threads);
  run.samples.Resize(static_cast<std::size_t>(count), request.inputs.size());
  const auto makeWorker = [&] {
    return [&, computer = SampleComputer(input, request, points)](long long chunk,
                                                                  SampleChunk& slot) mutable {
      slot.first = chunk * perChunk;
      slot.last = std::min(slot.first + perChunk, count);
      slot.reasons.clear();
      for (long long s = slot.first; s < slot.last; ++s) {
        computer.Compute(s, run.samples, slot.reasons);
      }
    };
  };
  RunChunksInOrder<SampleChunk>(
      chunkCount, threads, slotCount, makeWorker, [&](const SampleChunk& chunk) {
        run.samples.reasons.insert(run.samples.reasons.end(), chunk.reasons.begin(),
                                   chunk.reasons.end());
        for (long long s = chunk.first; s < chunk.last; ++s) {
          gathering.Take(static_cast<std::size_t>(s));
        }
        return true;
      });
}

}  // namespace

std::string_view ToleranceSamples::ReasonOf(std::size_t sample) const {
  const auto found =
      std::ranges::lower_bound(reasons, sample, {}, &std::pair<std::size_t, std::string>::first);
  return found != reasons.end() && found->first == sample ? std::string_view(found->second)
                                                          : std::string_view();
}

void ToleranceSamples::Resize(std::size_t count, std::size_t inputCount) {
  inputs = inputCount;
  values.resize(count * inputCount);
  status.resize(count);
  hottestTemperature.resize(count);
  maxTemperature.resize(count);
  headlineTemperature.resize(count);
  reasons.clear();
}

ToleranceRun RunTolerance(const CalcInput& input, const ToleranceRequest& request,
                          unsigned threads) {
  ToleranceRun run;
  run.request = request;
  run.contact = input.data.contact;
  run.nominal = Calculate(input, false);
  if (run.nominal.status != CalcStatus::Computed) {
    run.status = run.nominal.status;
    run.messages.push_back("the run as given: " + run.nominal.failure);
  }
  const SamplePoints points(request.inputs.size(), request.samples);
  SampleGathering gathering(run, points);
  ComputeSamples(input, request, points, threads, run, gathering);
  gathering.Finish();
  for (const ToleranceFailures& failure : run.failures) {
    if (failure.status == CalcStatus::InputError) continue;
    if (run.status == CalcStatus::Computed) run.status = failure.status;
    run.messages.push_back(std::to_string(failure.count) + " of " +
                           std::to_string(request.samples) +
                           " samples failed: " + failure.firstReason);
  }
  return run;
}

}  // namespace kalidrox
