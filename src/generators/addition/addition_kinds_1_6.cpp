// Addition set, kinds 1 to 6: a sum of 1, whole sums, sums below or just above 1, a fraction
// plus zero and a fraction plus a whole number.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/addition/addition_blocks.h"
#include "generators/addition/addition_generators.h"

namespace dc {
namespace {

// MakeFraction(whole, places, digits), repeated until the complement has all `places` decimals
// when `full_complement` is set.
struct FractionShape {
  int32_t places;
  int32_t digits;
  bool full_complement;
};

void MakeFractionOfShape(RunContext& ctx, int32_t whole, FractionShape shape) {
  do {
    MakeFraction(ctx, whole, shape.places, shape.digits);
  } while (shape.full_complement && ctx.DigitCount != shape.places);
}

// The fraction of kinds 1 and 2 on levels 2 and 3, by `row` 1..4; the digits drawn where they
// are random.
FractionShape UpperLevelShape(RunContext& ctx, int32_t row) {
  if (ctx.Level == 2) {
    switch (row) {
      case 1:
        return {3, 3, true};
      case 2:
        return {3, 2, false};
      case 3:
        return {4, DrawFrom(ctx, {2, 3}), false};
      default:
        return {4, 4, true};
    }
  }
  switch (row) {
    case 1:
      return {5, 5, true};
    case 2:
      return {5, DrawFrom(ctx, {2, 4}), false};
    case 3:
      return {6, DrawFrom(ctx, {3, 5}), false};
    default:
      return {6, 6, true};
  }
}

// The fraction of kinds 1 and 2 on level 1, by `row` 1..3.
FractionShape FirstLevelShape(int32_t row) {
  switch (row) {
    case 1:
      return {1, 1, false};
    case 2:
      return {2, 1, false};
    default:
      return {2, 2, true};
  }
}

enum class SumDigits { kLastZero, kLastTwoZero, kLastNonZero };

bool SumDigitsHold(const RunContext& ctx, int32_t places, SumDigits test) {
  const int64_t n =
      Round((static_cast<long double>(ctx.OperandA) + ctx.OperandB) * OneThenZeros(places + 1));
  switch (test) {
    case SumDigits::kLastZero:
      return n % 10 == 0;
    case SumDigits::kLastTwoZero:
      return n % 100 == 0;
    default:
      return n % 10 != 0;
  }
}

// B with Random(q_span) + 1 digits and A with all `places` digits, both below 1, until their
// sum is below 0,95 and its last digits pass the test.
void SmallSum(RunContext& ctx, int32_t places, int32_t q_span, SumDigits test) {
  do {
    const int32_t q = ctx.Random(q_span) + 1;
    MakeFractionIntoB(ctx, 0, places, q);
    MakeFraction(ctx, 0, places, places);
  } while (!(static_cast<long double>(ctx.OperandA) + ctx.OperandB < 0.95L &&
             SumDigitsHold(ctx, places, test)));
}

// Level 1: B = 0,0d and A with two decimals.
void SmallSumOfTenths(RunContext& ctx, SumDigits test) {
  do {
    MakeFraction(ctx, 0, 1, 1);
    ctx.OperandB = OverPowerOfTen(ctx.OperandA, 1);
    MakeFraction(ctx, 0, 2, 2);
  } while (!(static_cast<long double>(ctx.OperandA) + ctx.OperandB < 0.95L &&
             SumDigitsHold(ctx, 2, test)));
}

// IntB for the sum just above 1, by places (3..6) and the length j (1..places-1) of IntA.
IntRange OverOneSecondRange(int32_t places, int32_t j) {
  static constexpr IntRange kRanges[4][5] = {
      {{992, 999}, {902, 999}},
      {{9992, 9999}, {9902, 9999}, {9002, 9999}},
      {{99992, 99999}, {99901, 99999}, {99001, 99999}, {90001, 99999}},
      {{999992, 999999}, {999901, 999999}, {999001, 999999}, {990001, 999999}, {900001, 999999}},
  };
  return kRanges[places - 3][j - 1];
}

// Two fractions of `places` decimals, a short one and one close to 1, whose sum is just above 1
// so that every decimal place carries.
void SumJustAboveOne(RunContext& ctx, int32_t places) {
  static constexpr IntRange kFirstRanges[5] = {
      {2, 9}, {10, 99}, {100, 999}, {1000, 9999}, {10000, 99999}};
  const int32_t scale = OneThenZeros(places + 1);
  for (;;) {
    const int32_t j = ctx.Random(places - 1) + 1;
    ctx.IntA = DrawFrom(ctx, kFirstRanges[j - 1]);
    const IntRange second = OverOneSecondRange(places, j);
    do {
      ctx.IntB = DrawFrom(ctx, second);
    } while (ctx.IntA + ctx.IntB <= scale);
    ctx.OperandA = OverPowerOfTen(ctx.IntA, places);
    ctx.OperandB = OverPowerOfTen(ctx.IntB, places);
    if (Round(static_cast<long double>(ctx.OperandB) * scale) % 10 != 0 &&
        Round(static_cast<long double>(ctx.OperandA) * scale) % 10 != 0) {
      break;
    }
  }
}

}  // namespace

void AddSumEqualToOne(RunContext& ctx, int /*kind*/) {
  const FractionShape shape = ctx.Level == 1
                                  ? FirstLevelShape(ctx.CardNo % 3 == 0 ? 3 : ctx.CardNo % 3)
                                  : UpperLevelShape(ctx, ctx.CardNo % 4 == 0 ? 4 : ctx.CardNo % 4);
  MakeFractionOfShape(ctx, 0, shape);
  ctx.OperandB = ctx.Complement;
  SwapOperandsAtRandom(ctx);
}

void AddWholeSumMultipleOfTen(RunContext& ctx, int /*kind*/) {
  const bool equal_lengths = ctx.Level == 1 ? ctx.CardNo % 6 <= 2 : ctx.CardNo % 8 <= 3;
  const int32_t unit = ctx.Level == 1 ? 10 : 100;
  ctx.IntT = DrawFrom(ctx, equal_lengths ? IntRange{3, 9} : IntRange{2, 9}) * unit;
  for (;;) {
    ctx.IntA = ctx.Random(ctx.IntT) + 1;
    ctx.IntB = ctx.IntT - ctx.IntA;
    const bool same = DecimalLength(ctx.IntA - 1) == DecimalLength(ctx.IntB);
    if (same == equal_lengths) break;
  }
  const FractionShape shape = ctx.Level == 1 ? FirstLevelShape(ctx.CardNo % 3 + 1)
                                             : UpperLevelShape(ctx, ctx.CardNo % 4 + 1);
  MakeFractionOfShape(ctx, ctx.IntA - 1, shape);
  ctx.OperandB = static_cast<double>(ctx.IntB + static_cast<long double>(ctx.Complement));
  SwapOperandsAtRandom(ctx);
}

void AddSumBelowOrJustAboveOne(RunContext& ctx, int /*kind*/) {
  if (ctx.Level == 1) {
    switch (ctx.CardNo % 3) {
      case 1:
        SmallSumOfTenths(ctx, SumDigits::kLastZero);
        break;
      case 2:
        SmallSumOfTenths(ctx, SumDigits::kLastNonZero);
        break;
      default:
        // Hundredths adding up to more than 105 (a sum of exactly 1,05 is not above 1.05).
        do {
          ctx.OperandA = OverPowerOfTen(DrawFrom(ctx, {2, 9}), 2);
          ctx.OperandB = OverPowerOfTen(DrawFrom(ctx, {92, 99}), 2);
        } while (!(static_cast<long double>(ctx.OperandA) + ctx.OperandB > 1.05L));
        break;
    }
  } else {
    const bool second = ctx.Level == 2;
    switch (ctx.CardNo % 6) {
      case 1:
        if (second) {
          SmallSum(ctx, 3, 2, SumDigits::kLastZero);
        } else {
          SmallSum(ctx, 5, 4, SumDigits::kLastTwoZero);
        }
        break;
      case 5:
        if (second) {
          SmallSum(ctx, 3, 2, SumDigits::kLastNonZero);
        } else {
          SmallSum(ctx, 5, 4, SumDigits::kLastNonZero);
        }
        break;
      case 4:
        if (second) {
          SmallSum(ctx, 4, 3, SumDigits::kLastZero);
        } else {
          SmallSum(ctx, 6, 5, SumDigits::kLastTwoZero);
        }
        break;
      case 2:
        if (second) {
          SmallSum(ctx, 4, 3, SumDigits::kLastNonZero);
        } else {
          SmallSum(ctx, 6, 5, SumDigits::kLastNonZero);
        }
        break;
      case 3:
        SumJustAboveOne(ctx, second ? 3 : 5);
        break;
      default:
        SumJustAboveOne(ctx, second ? 4 : 6);
        break;
    }
  }
  SwapOperandsAtRandom(ctx);
}

void AddFractionAndZero(RunContext& ctx, int /*kind*/) {
  const int32_t whole_digits =
      ctx.Level == 1 ? (ctx.CardNo % 4 <= 1 ? 1 : 2) : ctx.CardNo % 6 / 2 + 1;
  FractionPlusZero(ctx, whole_digits, ctx.CardNo % 2 == 1);
}

void AddFractionAndWhole(RunContext& ctx, int kind) {
  const int32_t s = CardKindSum(ctx, kind);
  FractionPlusWhole(ctx, s, s % 2 == 1);
}

void AddWholeSumNotMultipleOfTen(RunContext& ctx, int kind) {
  const int32_t s = CardKindSum(ctx, kind);
  WholeSumNotMultipleOfTen(ctx, s, s % 2 == 1);
}

}  // namespace dc
