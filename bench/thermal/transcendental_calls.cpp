#include "bench/thermal/transcendental_calls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#if !defined(__SSE2__)
#include <bit>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kalidrox::support {
namespace {

// The calls of one solver pass: each element's two square roots of the
// saturation temperature and one of the decay constant, A, B, C in turn,
// then e^-x and e^x of the three lengths.
constexpr std::size_t kPassSqrts = 9, kPassExps = 6;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "transcendental calls: %s\n", what.c_str());
  std::exit(1);
}

// The step, counted from the first call outside the passes, of a call there:
// a logarithm at once, the exponential of its power after it, a square root
// of their product after that; any other exponential (the profile's) at once.
std::size_t LevelOutsidePasses(const std::vector<RecordedCall>& calls, std::size_t i) {
  switch (calls[i].function) {
    case MathFunction::Log:
      return 0;
    case MathFunction::Sqrt:
      return 2;
    case MathFunction::Exp:
      return i > 0 && calls[i - 1].function == MathFunction::Log ? 1 : 0;
    case MathFunction::PassStart:
      break;
  }
  Fail("a pass marker outside the passes");
}

void Place(std::vector<std::vector<MathCall>>& steps, std::size_t step, const RecordedCall& call) {
  if (steps.size() <= step) steps.resize(step + 1);
  steps[step].push_back({call.function, call.argument});
}

double Evaluate(MathFunction function, double x) {
  switch (function) {
    case MathFunction::Exp:
      return std::exp(x);
    case MathFunction::Log:
      return std::log(x);
    case MathFunction::Sqrt:
    case MathFunction::PassStart:
      break;
  }
  return std::sqrt(x);
}

#if defined(__SSE2__)
// In the vector registers the doubles already live in: one cycle each.
using Bits = __m128d;
Bits BitsOf(double x) { return _mm_set_sd(x); }
double WithBits(double x, Bits b) { return _mm_cvtsd_f64(_mm_or_pd(_mm_set_sd(x), b)); }
Bits Or(Bits a, Bits b) { return _mm_or_pd(a, b); }
Bits And(Bits a, Bits b) { return _mm_and_pd(a, b); }
#else
using Bits = std::uint64_t;
Bits BitsOf(double x) { return std::bit_cast<Bits>(x); }
double WithBits(double x, Bits b) { return std::bit_cast<double>(std::bit_cast<Bits>(x) | b); }
Bits Or(Bits a, Bits b) { return a | b; }
Bits And(Bits a, Bits b) { return a & b; }
#endif

}  // namespace

CallSteps StepsOf(const std::vector<RecordedCall>& calls) {
  std::vector<std::size_t> passStarts;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].function == MathFunction::PassStart) passStarts.push_back(i);
  }
  if (passStarts.empty()) Fail("a computation without passes");

  std::vector<std::vector<MathCall>> steps;
  // Before the first pass: the powers of H and F, beside its first steps.
  for (std::size_t i = 0; i < passStarts.front(); ++i) {
    Place(steps, LevelOutsidePasses(calls, i), calls[i]);
  }
  std::size_t next = 0;
  for (std::size_t pass = 0; pass < passStarts.size(); ++pass) {
    const std::size_t first = passStarts[pass] + 1, firstStep = 4 * pass;
    if (first + kPassSqrts + kPassExps > calls.size()) Fail("a pass cut short");
    for (std::size_t k = 0; k < kPassSqrts + kPassExps; ++k) {
      const RecordedCall& call = calls[first + k];
      const MathFunction expected = k < kPassSqrts ? MathFunction::Sqrt : MathFunction::Exp;
      if (call.function != expected) Fail("a pass whose calls are not those of the model");
      Place(steps, k < kPassSqrts ? firstStep + k % 3 : firstStep + 3, call);
    }
    next = first + kPassSqrts + kPassExps;
  }
  // After the last pass: the profile and the contact temperature.
  const std::size_t afterPasses = steps.size();
  for (std::size_t i = next; i < calls.size(); ++i) {
    Place(steps, afterPasses + LevelOutsidePasses(calls, i), calls[i]);
  }

  CallSteps out;
  for (const std::vector<MathCall>& step : steps) {
    out.calls.insert(out.calls.end(), step.begin(), step.end());
    out.stepEnds.push_back(out.calls.size());
  }
  return out;
}

std::vector<CallSteps> RecordCalls(const char* recorderProgram, const char* which) {
  const std::string command = std::string(recorderProgram) + " " + which;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) Fail("cannot start " + command);
  std::vector<std::vector<RecordedCall>> byComputation;
  RecordedCall call{};
  while (std::fread(&call, sizeof call, 1, pipe) == 1) {
    const auto index = static_cast<std::size_t>(call.computation);
    if (byComputation.size() <= index) byComputation.resize(index + 1);
    byComputation[index].push_back(call);
  }
  if (pclose(pipe) != 0 || byComputation.empty()) Fail(command + " failed");
  std::vector<CallSteps> out;
  for (const std::vector<RecordedCall>& calls : byComputation) out.push_back(StepsOf(calls));
  return out;
}

double ReplayIndependent(const CallSteps& steps) {
  double sum = 0;
  for (const MathCall& call : steps.calls) sum += Evaluate(call.function, call.argument);
  return sum;
}

double ReplayChained(const CallSteps& steps, double zero) {
  const Bits mask = BitsOf(zero);
  Bits link = mask;
  std::size_t i = 0;
  double last = 0;
  for (const std::size_t end : steps.stepEnds) {
    Bits results = mask;
    for (; i < end; ++i) {
      const MathCall& call = steps.calls[i];
      last = Evaluate(call.function, WithBits(call.argument, link));
      results = Or(results, And(BitsOf(last), mask));
    }
    link = results;
  }
  return last;
}

}  // namespace kalidrox::support
