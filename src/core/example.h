#pragma once

#include <stdexcept>

#include "core/run_context.h"

namespace dc {

// A generator fills OperandA and OperandB (and any scratch fields) for one kind; kind is the
// number actually passed to MakeExample, since some generators serve two kinds.
using Generator = void (*)(RunContext& ctx, int kind);

// Raised when an example cannot be completed (a divisor of 0); it ends the card run.
class ExampleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The generator of (action set, kind), or nullptr where there is none (yet).
Generator GeneratorFor(int action, int kind);

// Runs the generator of (action, kind), then writes SignText and Answer by the rule of the
// action set. An action outside 1..7 leaves the record unchanged; a kind outside 1..12 (or
// without a generator) skips straight to the closing step. Throws ExampleError on a
// division by zero.
void MakeExample(RunContext& ctx, int action, int kind);

// The closing step alone: SignText and Answer from OperandA and OperandB by the rule of the
// action set (1..7) for that kind. Throws ExampleError on a division by zero.
void CloseExample(RunContext& ctx, int action, int kind);

// Exchanges OperandA and OperandB when Random(2) = 1; exactly one draw either way.
void SwapOperandsAtRandom(RunContext& ctx);

// (Round(a * 10^6) + Round(b * 10^6)) / 10^6 and the same with a difference: sums and
// differences of decimals without binary noise.
double ExactSum(double a, double b);
double ExactDifference(double a, double b);

}  // namespace dc
