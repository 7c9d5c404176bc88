/*
 * Finishes one example: OperationOf maps an action set and a kind to an operation, and
 * CloseExample applies it to OperandA and OperandB in the shared RunContext, writing SignText and
 * Answer. Sums and differences go through ExactSum and ExactDifference, which add whole
 * millionths. Products and quotients are taken in extended precision and then stored as doubles.
 * SwapOperandsAtRandom is a separate step that spends exactly one draw whether or not it swaps.
 */
#include "core/run/example.h"

#include <utility>

#include "core/run/decimal_blocks.h"

namespace dc {
namespace {

constexpr long double kMillion = 1000000.0L;

}  // namespace

Operation OperationOf(int action, int kind) {
  switch (action) {
    case 1:
      return Operation::kAdd;
    case 2:
      return Operation::kSubtract;
    case 3:
      return kind <= 6 ? Operation::kAdd : Operation::kSubtract;
    case 4:
      return Operation::kMultiply;
    case 5:
      return Operation::kDivide;
    case 6:
      return kind <= 6 ? Operation::kMultiply : Operation::kDivide;
    default:
      if (kind <= 3) return Operation::kAdd;
      if (kind <= 6) return Operation::kSubtract;
      if (kind <= 9) return Operation::kMultiply;
      return Operation::kDivide;
  }
}

// Example: 0.1 and 0.2 give 100000 + 200000 = 300000 millionths, returned as 0.3. Digits beyond
// the sixth place are rounded away, with halves going to the even neighbour.
double ExactSum(double a, double b) {
  const int64_t millionths = Round(a * kMillion) + Round(b * kMillion);
  return static_cast<double>(static_cast<long double>(millionths) / kMillion);
}

double ExactDifference(double a, double b) {
  const int64_t millionths = Round(a * kMillion) - Round(b * kMillion);
  return static_cast<double>(static_cast<long double>(millionths) / kMillion);
}

void CloseExample(RunContext& ctx, int action, int kind) {
  const long double a = ctx.OperandA;
  const long double b = ctx.OperandB;
  switch (OperationOf(action, kind)) {
    case Operation::kAdd:
      ctx.SignText = " + ";
      // The addition set keeps the plain real sum; the mixed sets sum in millionths.
      ctx.Answer = action == 1 ? static_cast<double>(a + b) : ExactSum(ctx.OperandA, ctx.OperandB);
      break;
    case Operation::kSubtract:
      ctx.SignText = " - ";
      ctx.Answer = ExactDifference(ctx.OperandA, ctx.OperandB);
      break;
    case Operation::kMultiply:
      ctx.SignText = " \u00B7 ";
      ctx.Answer = static_cast<double>(a * b);
      break;
    case Operation::kDivide:
      ctx.SignText = " : ";
      if (b == 0) throw ExampleError("Деление на ноль");
      ctx.Answer = static_cast<double>(a / b);
      break;
  }
}

void SwapOperandsAtRandom(RunContext& ctx) {
  if (ctx.Random(2) == 1) std::swap(ctx.OperandA, ctx.OperandB);
}

}  // namespace dc
