/*
 * Checks CloseExample, which sets the sign text and the answer from the two operands by action set
 * and kind. It also checks ExactSum, ExactDifference and SwapOperandsAtRandom. Set 2 and the
 * additions and subtractions in sets 3 and 7 give exact decimal answers. Set 1 and all products
 * and quotients keep the long double result rounded to double.
 */
#include "core/run/example.h"

#include <gtest/gtest.h>

#include "core/decimal/decimal_text.h"

namespace dc {
namespace {

RunContext WithOperands(double a, double b) {
  RunContext ctx;
  ctx.OperandA = a;
  ctx.OperandB = b;
  return ctx;
}

TEST(ClosingStep, ExactDifferenceRemovesBinaryNoise) {
  RunContext ctx = WithOperands(5.3, 2.1);
  // Set 2 subtracts with an exact difference, so 5.3 - 2.1 gives exactly the double 3.2. The plain
  // difference falls just below 3.2 yet still prints as 3,2.
  CloseExample(ctx, 2, 1);
  EXPECT_EQ(ctx.SignText, " - ");
  EXPECT_EQ(ctx.Answer, 3.2);
  const double plain = static_cast<double>(static_cast<long double>(5.3) - 2.1L);
  EXPECT_LT(plain, 3.2);
  EXPECT_EQ(DecimalText(plain), "3,2");
}

TEST(ClosingStep, SignAndAnswerByActionSetAndKind) {
  struct Case {
    int action, kind;
    const char* sign;
    double answer;
  };
  // A = 0,3 and B = 0,6: the exact sum is 0,9; the plain sum is a hair off it.
  const Case cases[] = {
      {1, 1, " + ", static_cast<double>(static_cast<long double>(0.3) + 0.6)},
      {3, 1, " + ", 0.9},
      {3, 6, " + ", 0.9},
      {3, 7, " - ", -0.3},
      {3, 12, " - ", -0.3},
      {4, 1, " \u00B7 ", static_cast<double>(static_cast<long double>(0.3) * 0.6)},
      {5, 1, " : ", static_cast<double>(static_cast<long double>(0.3) / 0.6)},
      {6, 6, " \u00B7 ", static_cast<double>(static_cast<long double>(0.3) * 0.6)},
      {6, 7, " : ", static_cast<double>(static_cast<long double>(0.3) / 0.6)},
      {7, 3, " + ", 0.9},
      {7, 4, " - ", -0.3},
      {7, 6, " - ", -0.3},
      {7, 9, " \u00B7 ", static_cast<double>(static_cast<long double>(0.3) * 0.6)},
      {7, 10, " : ", static_cast<double>(static_cast<long double>(0.3) / 0.6)},
  };
  // In set 3, kinds 1 and 6 add while 7 and 12 subtract. In set 7, kind 3 adds, 4 and 6 subtract,
  // 9 multiplies and 10 divides. Set 6 multiplies at kind 6 and divides at kind 7.
  for (const auto& c : cases) {
    RunContext ctx = WithOperands(0.3, 0.6);
    CloseExample(ctx, c.action, c.kind);
    EXPECT_EQ(ctx.SignText, c.sign) << c.action << "/" << c.kind;
    EXPECT_EQ(ctx.Answer, c.answer) << c.action << "/" << c.kind;
  }
}

TEST(ClosingStep, DivisionByZeroIsReportedNotComputed) {
  RunContext ctx = WithOperands(1.5, 0.0);
  // A zero divisor throws ExampleError rather than yielding an answer, in set 5 and in set 7 at
  // kind 12.
  EXPECT_THROW(CloseExample(ctx, 5, 1), ExampleError);
  RunContext mixed = WithOperands(0.0, 0.0);
  EXPECT_THROW(CloseExample(mixed, 7, 12), ExampleError);
}

TEST(ExactSum, SumsInMillionths) {
  // Each result is the exact decimal double: 2.45 + 3.65 is 6.1 and 10 - 0.001 is 9.999.
  EXPECT_EQ(ExactSum(0.1, 0.2), 0.3);
  EXPECT_EQ(ExactSum(2.45, 3.65), 6.1);
  EXPECT_EQ(ExactDifference(10.0, 0.001), 9.999);
}

TEST(SwapOperandsAtRandom, DrawsExactlyOnceEitherWay) {
  int swapped = 0;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    RunContext ctx = WithOperands(1, 2);
    RandomSource twin(seed);
    ctx.Rng.Seed(seed);
    SwapOperandsAtRandom(ctx);
    // A twin RandomSource with the same seed predicts the single Random(2) draw, where 1 means
    // swap. The next draws of both must then agree, showing exactly one draw was consumed.
    const bool expect_swap = twin.Random(2) == 1;
    EXPECT_EQ(ctx.OperandA, expect_swap ? 2 : 1);
    swapped += expect_swap;
    EXPECT_EQ(ctx.Random(1 << 30), twin.Random(1 << 30));
  }
  // Over 200 seeds the swap count must land between 60 and 140, roughly half.
  EXPECT_GT(swapped, 60);
  EXPECT_LT(swapped, 140);
}

}  // namespace
}  // namespace dc
