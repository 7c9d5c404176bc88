#pragma once

#include <cstdint>

#include "core/run/run_context.h"

namespace dc {

// The whole parts IntC (first factor) and IntD (second factor), 0..99, by x mod 10 from ten
// combinations of zero, one-digit, two-digit numbers and whole tens, so that consecutive cards
// walk through all of them. The first is drawn before the second; then one draw decides whether
// the two are exchanged (through IntT).
void WholePartPair(RunContext& ctx, int32_t x);

// A fraction OperandA = r / 10^n and the whole number OperandB = 10^n / r whose product is
// exactly 1 (0,25 and 4, 0,008 and 125): r is a power of 2 or of 5 that divides 10^n with a
// cofactor below 10000, each such r equally likely. n is 1..8.
void ReciprocalPair(RunContext& ctx, int32_t n);

// Two decimal fractions with a whole product: 2^(a+b) and 5^(a+b) over 10^a and 10^b (a pair
// with the product 1), then, except at the card's position CardNo mod 12 + 1, multiplied by
// small whole numbers under size limits. 1 <= a <= b <= 6, for the pairs the generators use.
void IntegerProductPair(RunContext& ctx, int32_t a, int32_t b);

// How the digits of a fraction are drawn, with E = ExampleNo: Random(8) + 2, or RandomDigits of
// a count n, of n - E mod n, or of E div `divisor` + n.
struct NumeratorDraw {
  enum class Rule { kTwoToNine, kDigits, kDigitsLessPosition, kDigitsByPositionBlock };
  Rule rule;
  int32_t n = 0;
  int32_t divisor = 1;

  static constexpr NumeratorDraw TwoToNine() { return {Rule::kTwoToNine}; }
  static constexpr NumeratorDraw Digits(int32_t n) { return {Rule::kDigits, n}; }
  static constexpr NumeratorDraw DigitsLessPosition(int32_t n) {
    return {Rule::kDigitsLessPosition, n};
  }
  static constexpr NumeratorDraw DigitsByPositionBlock(int32_t n, int32_t divisor) {
    return {Rule::kDigitsByPositionBlock, n, divisor};
  }
};

int32_t DrawNumerator(RunContext& ctx, const NumeratorDraw& draw);

// False when the digits of a number of four or more digits hold no 0: long fractions must
// have a zero inside their digits.
bool HasZeroWhenLong(int32_t digits);

// Round(10^places * OperandA * OperandB): the digits of the product written with `places`
// decimals.
int64_t ScaledProduct(const RunContext& ctx, int32_t places);

// OperandA := whole + OperandA, OperandB := whole + OperandB in extended precision.
void AddWholeParts(RunContext& ctx, int32_t whole_a, int32_t whole_b);

}  // namespace dc
