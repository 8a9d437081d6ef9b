// Writes, for the floor benchmark, the argument of every exponential,
// logarithm and square root the solver evaluates, as RecordedCall records on
// standard output: for the worked example without and with a contact
// ("worked") or for the sampled data sets ("sampled"). It is linked with a
// copy of the solver's library compiled to call the functions rather than
// expand them, and with the linker's --wrap, so every call passes through
// here; the arithmetic, and so every argument, is the solver's own.
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/thermal/bench_data_sets.h"
#include "bench/thermal/transcendental_calls.h"
#include "thermal/computation_observer.h"
#include "thermal/thermal_solver.h"

extern "C" double __real_exp(double);
extern "C" double __real_log(double);
extern "C" double __real_sqrt(double);

namespace kalidrox::support {
namespace {

// Set only while the solver runs a computation to be recorded.
bool recording = false;
std::int32_t computation = 0;

void Record(MathFunction function, double argument) {
  if (!recording) return;
  const RecordedCall call{computation, function, argument};
  std::fwrite(&call, sizeof call, 1, stdout);
}

class PassMarker final : public ComputationObserver {
 public:
  void ShowCentreTemperature(double) override { Record(MathFunction::PassStart, 0); }
  void PollKeyboard() override {}
  void ShowProfileValue(double) override {}
  void SignalEnd() override {}
};

}  // namespace
}  // namespace kalidrox::support

extern "C" double __wrap_exp(double x) {
  kalidrox::support::Record(kalidrox::support::MathFunction::Exp, x);
  return __real_exp(x);
}
extern "C" double __wrap_log(double x) {
  kalidrox::support::Record(kalidrox::support::MathFunction::Log, x);
  return __real_log(x);
}
extern "C" double __wrap_sqrt(double x) {
  kalidrox::support::Record(kalidrox::support::MathFunction::Sqrt, x);
  return __real_sqrt(x);
}

int main(int argc, char** argv) {
  using namespace kalidrox;
  using namespace kalidrox::support;
  std::vector<DataSet> sets;
  if (argc == 2 && std::strcmp(argv[1], "worked") == 0) {
    sets = {WorkedExampleData(ContactMode::NIE), WorkedExampleData(ContactMode::TAK)};
  } else if (argc == 2 && std::strcmp(argv[1], "sampled") == 0) {
    sets = SampledComputingDataSets();
  } else {
    std::fprintf(stderr, "usage: %s worked|sampled\n", argv[0]);
    return 2;
  }
  for (const DataSet& data : sets) {
    ResultSet results;
    PassMarker marker;
    recording = true;
    const SolverReport report = SolveThermalModel(data, results, marker);
    recording = false;
    if (report.outcome != SolverOutcome::Converged) return 1;
    ++computation;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
