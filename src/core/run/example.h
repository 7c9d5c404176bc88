#pragma once

#include <stdexcept>

#include "core/run/run_context.h"

namespace dc {

// A generator fills OperandA and OperandB (and any scratch fields) for one kind; kind is the
// number actually passed to MakeExample, since some generators serve two kinds.
using Generator = void (*)(RunContext& ctx, int kind);

// Raised when an example cannot be completed (a divisor of 0); it ends the card run.
class ExampleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

// The operation of each action set (1..7) by kind: the mixed sets split their twelve kinds
// in halves (sets 3 and 6) or quarters (set 7).
Operation OperationOf(int action, int kind);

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
