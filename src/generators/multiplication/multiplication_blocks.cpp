#include "generators/multiplication/multiplication_blocks.h"

#include "core/run/decimal_blocks.h"

namespace dc {
namespace {

enum class WholeClass { kZero, kOneDigit, kTens, kTwoDigit };

int32_t DrawWhole(RunContext& ctx, WholeClass whole_class) {
  switch (whole_class) {
    case WholeClass::kZero:
      return 0;
    case WholeClass::kOneDigit:
      return DrawFrom(ctx, {1, 9});
    case WholeClass::kTens:
      return DrawFrom(ctx, {1, 9}) * 10;
    case WholeClass::kTwoDigit:
      break;
  }
  return RandomDigits(ctx, 2);
}

// OperandA or OperandB times a whole number, in extended precision.
double Times(long double factor, double operand) {
  return static_cast<double>(factor * operand);
}

int32_t IntPower(int32_t base, int32_t exponent) {
  int32_t value = 1;
  for (int32_t i = 0; i < exponent; ++i) value *= base;
  return value;
}

// Draws Random(8) + 2 until the number is none of the refused ones.
int32_t DrawOneDigitUntil(RunContext& ctx, bool (*refused)(int32_t)) {
  int32_t value = 0;
  do {
    value = DrawFrom(ctx, {2, 9});
  } while (refused(value));
  return value;
}

}  // namespace

void WholePartPair(RunContext& ctx, int32_t x) {
  struct Row {
    WholeClass first;
    WholeClass second;
  };
  using enum WholeClass;
  static constexpr Row kRows[10] = {
      {kZero, kTens},     {kZero, kZero},     {kOneDigit, kOneDigit}, {kTwoDigit, kTwoDigit},
      {kTens, kTens},     {kZero, kOneDigit}, {kOneDigit, kTwoDigit}, {kTwoDigit, kTens},
      {kZero, kTwoDigit}, {kOneDigit, kTens},
  };
  const Row& row = ByResidue(kRows, x);
  ctx.IntC = DrawWhole(ctx, row.first);
  ctx.IntD = DrawWhole(ctx, row.second);
  if (ctx.Random(2) == 1) {
    ctx.IntT = ctx.IntC;
    ctx.IntC = ctx.IntD;
    ctx.IntD = ctx.IntT;
  }
}

void ReciprocalPair(RunContext& ctx, int32_t n) {
  // The draw is over the whole list of powers, so the candidates that do not divide 10^n (or
  // leave too large a cofactor) are drawn and refused.
  const int32_t scale = OneThenZeros(n + 1);
  const PowersOfTwoAndFive candidates = PowersOfTwoThenFive(n);
  int32_t r = 0;
  do {
    r = candidates.values[ctx.Random(candidates.count)];
    ctx.OperandA = OverPowerOfTen(r, n);
    ctx.OperandB = static_cast<double>(static_cast<long double>(scale) / r);
  } while (!(scale % r == 0 && ctx.OperandB < 10000.0L));
}

void IntegerProductPair(RunContext& ctx, int32_t a, int32_t b) {
  // P is the numerator of OperandA; Q that of OperandB before any multiplication. P * Q is
  // 10^(a+b), so the pair starts with the product 1.
  int32_t p = IntPower(2, a + b);
  const int32_t q = IntPower(5, a + b);
  // The longer pairs need a wider bound: with six places 0,078125 goes with 12,8.
  const long double limit = a >= 6 || b >= 6 ? 300.0L : 100.0L;
  do {
    const bool first_orientation = ctx.Random(2) == 0;
    ctx.OperandA = OverPowerOfTen(p, first_orientation ? a : b);
    ctx.OperandB = OverPowerOfTen(q, first_orientation ? b : a);
  } while (!(ctx.OperandA < limit && ctx.OperandB < limit));

  // One position on every card keeps the product 1.
  if (ctx.CardNo % 12 + 1 == ctx.ExampleNo) return;

  if (ctx.Random(2) == 0) {
    ctx.OperandA = Times(2, ctx.OperandA);
    p *= 2;
  }
  if (ctx.Random(2) == 0 && 5 * static_cast<long double>(ctx.OperandB) < 100.0L) {
    ctx.OperandB = Times(5, ctx.OperandB);
  }
  int32_t h = 0;
  do {
    h = DrawFrom(ctx, {10, 99});
  } while (h % 5 == 0);
  const int32_t k = DrawOneDigitUntil(ctx, [](int32_t v) { return v % 5 == 0; });
  const int32_t t = DrawOneDigitUntil(ctx, [](int32_t v) { return v % 2 == 0 || v % 5 == 0; });
  // The numerator of OperandA stays at most 1024.
  if (p * h <= 1024) {
    ctx.OperandA = Times(h, ctx.OperandA);
  } else if (p * k <= 1024) {
    ctx.OperandA = Times(k, ctx.OperandA);
  }
  if (static_cast<long double>(ctx.OperandA) * ctx.OperandB * t < 10.0L &&
      t * static_cast<long double>(ctx.OperandB) < 100.0L) {
    ctx.OperandB = Times(t, ctx.OperandB);
  }
}

int32_t DrawNumerator(RunContext& ctx, const NumeratorDraw& draw) {
  const int32_t e = ctx.ExampleNo;
  switch (draw.rule) {
    case NumeratorDraw::Rule::kTwoToNine:
      return DrawFrom(ctx, {2, 9});
    case NumeratorDraw::Rule::kDigits:
      return RandomDigits(ctx, draw.n);
    case NumeratorDraw::Rule::kDigitsLessPosition:
      return RandomDigits(ctx, draw.n - e % draw.n);
    case NumeratorDraw::Rule::kDigitsByPositionBlock:
      break;
  }
  return RandomDigits(ctx, e / draw.divisor + draw.n);
}

bool HasZeroWhenLong(int32_t digits) {
  if (digits < 1000) return true;
  for (; digits > 0; digits /= 10) {
    if (digits % 10 == 0) return true;
  }
  return false;
}

int64_t ScaledProduct(const RunContext& ctx, int32_t places) {
  return Round(PowerOfTen(places) * ctx.OperandA * ctx.OperandB);
}

void AddWholeParts(RunContext& ctx, int32_t whole_a, int32_t whole_b) {
  ctx.OperandA = static_cast<double>(whole_a + static_cast<long double>(ctx.OperandA));
  ctx.OperandB = static_cast<double>(whole_b + static_cast<long double>(ctx.OperandB));
}

}  // namespace dc
