#pragma once

#include <cstdint>
#include <vector>

namespace kalidrox::support {

// What the call recorder writes for each call of the solver's library: the
// function and its argument, in the order of the calls. A pass marker is
// written where a pass begins (the observer's ShowCentreTemperature).
enum class MathFunction : std::int32_t { Exp, Log, Sqrt, PassStart };

struct RecordedCall {
  std::int32_t computation;  // index of the data set in the recorder's list
  MathFunction function;
  double argument;
};

struct MathCall {
  MathFunction function;
  double argument;
};

// The transcendental calls of one computation, grouped in steps as the
// solver's data flow chains them: the calls of a step depend on the results
// of the step before and not on each other. In a pass the three elements'
// square roots (two for the saturation temperature, one for the decay
// constant) form three steps and the six exponentials of the lengths a
// fourth, which gives the next pass's centre temperature; the profile's
// exponentials all hang on the last pass; a logarithm comes before the
// exponential of its power.
struct CallSteps {
  std::vector<MathCall> calls;        // step by step
  std::vector<std::size_t> stepEnds;  // one past the last call of each step
};

// The calls of one computation as recorded, in steps.
CallSteps StepsOf(const std::vector<RecordedCall>& calls);

// Runs the recorder program and returns its calls, one CallSteps for each
// computation; stops the program with a message when the recorder fails.
std::vector<CallSteps> RecordCalls(const char* recorderProgram, const char* which);

// Each call once, none waiting for another; the sum of the results.
double ReplayIndependent(const CallSteps& steps);

// Each call once, every call waiting for the results of the step before.
// `zero` must be +0.0, passed where the compiler cannot see it: the
// results are masked with its bits into the next step's arguments, so the
// processor waits for them at the cost of two bitwise operations per link
// and no argument changes.
double ReplayChained(const CallSteps& steps, double zero);

}  // namespace kalidrox::support
