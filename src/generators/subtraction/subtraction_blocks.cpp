/*
 * Builds the operand pairs of subtraction examples in the shared RunContext: whole parts go into
 * IntA (minuend) and IntB (subtrahend), decimal operands into OperandA and OperandB, and IntT and
 * IntC keep helper values. Whole pairs come from SubWholeRow tables, and the level plus a residue
 * of the card or example number picks the row. Fraction recipes run on whole parts that are
 * already drawn, so the whole pair must come first. DrawForBorrow repeats only the fraction step
 * until BorrowIs sees the wanted borrow. The code reads each fraction built by MakeFraction from
 * OperandA, so recipes copy it to OperandB before building the minuend's.
 */
#include "generators/subtraction/subtraction_blocks.h"

#include <cstdlib>

namespace dc {
namespace {

// Used as the step in a past-hundred row: a one-digit IntB plus 90..99 gives IntA, and the pair is
// kept only when IntA exceeds 100, for example 5 + 96 = 101.
constexpr IntRange kNinetyUp{90, 99};

constexpr WholeDraw kStep = WholeDraw::kSubtrahendThenStep;

// Levels 1 and 2, by n mod 5.
constexpr SubWholeRow kWholeRows[5] = {
    {kStep, kTwoDigits, kOneDigit, WholeRedraw::kMinuendFrom, 100},
    {WholeDraw::kMinuendThenSubtrahend, kOneDigit, kOneDigit, WholeRedraw::kDifferenceUpTo, 0},
    {kStep, kOneDigit, kTwoDigits, WholeRedraw::kMinuendFrom, 100},
    {kStep, kOneDigit, kOneDigit, WholeRedraw::kMinuendUpTo, 10},
    {WholeDraw::kSubtrahendThenMinuend, kTwoDigits, kTwoDigits, WholeRedraw::kDifferenceUpTo, 10},
};

// Level 3: patterns 0, 2 and 4 by ExampleNo mod 3, patterns 1 and 3 by the parity of ExampleNo;
// every table from residue 0.
constexpr SubWholeRow kHardCloseRows[3] = {
    {kStep, kThreeDigits, kOneDigit, WholeRedraw::kMinuendFrom, 1000},
    {kStep, kTwoDigits, kOneDigit, WholeRedraw::kMinuendFrom, 100},
    {kStep, kThreeDigits, kTwoDigits, WholeRedraw::kMinuendFrom, 1000},
};
constexpr SubWholeRow kHardPastHundredRows[2] = {
    {kStep, kTwoDigits, kOneDigit, WholeRedraw::kMinuendUpTo, 100},
    {kStep, kOneDigit, kNinetyUp, WholeRedraw::kMinuendUpTo, 100},
};
constexpr SubWholeRow kHardFarRows[3] = {
    {kStep, kOneDigit, kThreeDigits, WholeRedraw::kMinuendFrom, 1000},
    {kStep, kOneDigit, kTwoDigits, WholeRedraw::kMinuendFrom, 100},
    {kStep, kTwoDigits, kThreeDigits, WholeRedraw::kMinuendFrom, 1000},
};
constexpr SubWholeRow kHardCrossingRows[2] = {
    {kStep, kTwoDigits, kTwoDigits, WholeRedraw::kMinuendUpTo, 100},
    {kStep, kOneDigit, kOneDigit, WholeRedraw::kMinuendUpTo, 10},
};
constexpr SubWholeRow kHardSameLengthRows[3] = {
    {WholeDraw::kSubtrahendThenMinuend, kThreeDigits, kThreeDigits, WholeRedraw::kDifferenceUpTo,
     100},
    {WholeDraw::kMinuendThenSubtrahend, kOneDigit, kOneDigit, WholeRedraw::kDifferenceUpTo, 0},
    {WholeDraw::kSubtrahendThenMinuend, kTwoDigits, kTwoDigits, WholeRedraw::kDifferenceUpTo, 10},
};

// Tests the freshly drawn pair against the row's condition, and the default branch covers
// kDifferenceUpTo. With limit 0 this redraws while IntA <= IntB, so every kept pair has a positive
// difference.
bool MustRedraw(const RunContext& ctx, const SubWholeRow& row) {
  switch (row.redraw) {
    case WholeRedraw::kMinuendFrom:
      return ctx.IntA >= row.limit;
    case WholeRedraw::kMinuendUpTo:
      return ctx.IntA <= row.limit;
    default:
      return ctx.IntA - ctx.IntB <= row.limit;
  }
}

// RandomDigits(digits) * 10^zeros.
int32_t EndingInZeros(RunContext& ctx, int32_t digits, int32_t zeros) {
  return RandomDigits(ctx, digits) * OneThenZeros(zeros + 1);
}

enum class LongerOperand { kMinuend, kSubtrahend };

// The level's whole pair of s once, then both fractions until the borrow is as wanted: 2 and 1
// places on level 1; on levels 2 and 3 the level's count by the parity of s (IntT) for the longer
// operand and ExampleNo mod (that - 1) + 1 (IntC) for the shorter.
void DifferentPlacesForBorrow(RunContext& ctx, int32_t s, LongerOperand longer, bool want_borrow) {
  // The whole pair is drawn once, outside the borrow loop. Only the fractions are redrawn, and
  // BorrowIs compares against this fixed IntA - IntB.
  SubWholePairForLevel(ctx, s);
  int32_t long_places = 2;
  int32_t short_places = 1;
  if (ctx.Level != 1) {
    ctx.IntT = LevelPlaces(ctx, s % 2 == 1);
    // The shorter count runs through 1..IntT-1, so it is always below the longer one. For example,
    // IntT 5 and ExampleNo 7 give 7 % 4 + 1 = 4 places. IntT must be at least 2 for the modulus.
    ctx.IntC = ctx.ExampleNo % (ctx.IntT - 1) + 1;
    long_places = ctx.IntT;
    short_places = ctx.IntC;
  }
  const bool minuend_longer = longer == LongerOperand::kMinuend;
  // Maps long/short onto minuend/subtrahend, so one body serves both MorePlacesIn functions.
  const int32_t a_places = minuend_longer ? long_places : short_places;
  const int32_t b_places = minuend_longer ? short_places : long_places;
  // The margin stays 0.01 on every level, unlike LevelBorrowMargin.
  DrawForBorrow(
      ctx, [&] { FractionsOnWholes(ctx, b_places, a_places); }, kHundredthMargin, want_borrow);
}

}  // namespace

// The do-while draws at least once and repeats the whole pair until MustRedraw fails. For example,
// row {kStep, one, one, kMinuendUpTo, 10} turns IntB 3 with step 4 into 7 and draws again, while
// IntB 7 with step 6 gives 13 and is kept, a teen.
void DrawSubWholeRow(RunContext& ctx, const SubWholeRow& row) {
  do {
    switch (row.draw) {
      case WholeDraw::kSubtrahendThenStep:
        ctx.IntB = DrawFrom(ctx, row.b);
        // Because IntA is built as a step above IntB, the difference equals the step drawn from
        // row.a.
        ctx.IntA = ctx.IntB + DrawFrom(ctx, row.a);
        break;
      case WholeDraw::kSubtrahendThenMinuend:
        ctx.IntB = DrawFrom(ctx, row.b);
        ctx.IntA = DrawFrom(ctx, row.a);
        break;
      case WholeDraw::kMinuendThenSubtrahend:
        ctx.IntA = DrawFrom(ctx, row.a);
        ctx.IntB = DrawFrom(ctx, row.b);
        break;
    }
  } while (MustRedraw(ctx, row));
}

void SubWholePair(RunContext& ctx, int32_t n) {
  DrawSubWholeRow(ctx, ByResidue(kWholeRows, n));
}

void SubWholePairHard(RunContext& ctx, int32_t n) {
  switch (n % 5) {
    case 0:
      // n mod 5 picks the pattern table and ExampleNo picks the size inside it. The same card slot
      // therefore changes size with the example position.
      return DrawSubWholeRow(ctx, ByResidue(kHardCloseRows, ctx.ExampleNo));
    case 1:
      return DrawSubWholeRow(ctx, ByResidue(kHardPastHundredRows, ctx.ExampleNo));
    case 2:
      return DrawSubWholeRow(ctx, ByResidue(kHardFarRows, ctx.ExampleNo));
    case 3:
      return DrawSubWholeRow(ctx, ByResidue(kHardCrossingRows, ctx.ExampleNo));
    default:
      return DrawSubWholeRow(ctx, ByResidue(kHardSameLengthRows, ctx.ExampleNo));
  }
}

void SubWholePairForLevel(RunContext& ctx, int32_t n) {
  if (ctx.Level == 3) {
    SubWholePairHard(ctx, n);
  } else {
    SubWholePair(ctx, n);
  }
}

void SubtractionPair(RunContext& ctx, int32_t whole_a, int32_t whole_b, int32_t places,
                     int32_t result_places) {
  // 10^places, the value at which a fraction of `places` digits reaches one whole.
  const int32_t scale = OneThenZeros(places + 1);
  int32_t f = 0;
  int32_t g = 0;
  if (result_places == places) {
    // Redrawn while the two fractions end in the same digit, so the last place of the difference
    // is non-zero. With 2 places, 47 and 27 differ by 20 and are redrawn, while 47 and 23 are
    // kept.
    do {
      f = RandomDigits(ctx, places);
      g = RandomDigits(ctx, places);
    } while (std::abs(f - g) % 10 == 0);
  } else {
    // h has result_places significant digits followed by places - result_places zeros. For
    // example, places 3 and result_places 1 give h = d*100, so f and g share their last two
    // digits, which cancel.
    const int32_t h = EndingInZeros(ctx, result_places, places - result_places);
    g = RandomDigits(ctx, places);
    f = g + h;
    // Past one whole the minuend's fraction wraps round: the column subtraction borrows.
    if (f > scale) f -= scale;
  }
  ctx.OperandA = static_cast<double>(f / PowerOfTen(places) + whole_a);
  ctx.OperandB = static_cast<double>(g / PowerOfTen(places) + whole_b);
}

bool BorrowWanted(int32_t card, int kind) {
  // Residues 0..23 of the card number; 11 and 23 borrow for neither kind.
  static constexpr bool kFifth[24] = {1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0,
                                      0, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0};
  static constexpr bool kSixth[24] = {0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                                      1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  switch (kind) {
    case 5:
      return ByResidue(kFifth, card);
    case 6:
      return ByResidue(kSixth, card);
    default:
      return false;
  }
}

// The margin shrinks as the levels use more places.
long double LevelBorrowMargin(const RunContext& ctx) {
  switch (ctx.Level) {
    case 1:
      return kHundredthMargin;
    case 2:
      return kThousandthMargin;
    default:
      return kHundredThousandthMargin;
  }
}

bool BorrowIs(const RunContext& ctx, long double eps, bool want_borrow) {
  const long double n = ctx.IntA - ctx.IntB;
  const long double d = static_cast<long double>(ctx.OperandA) - ctx.OperandB;
  // For example, IntA 12, IntB 5, OperandA 12.3 and OperandB 5.7 give n 7 and d 6.6, which is a
  // borrow. Equal fractions make d == n, which fails both tests and is always redrawn.
  return want_borrow ? d < n : d > n + eps;
}

void DrawForBorrow(RunContext& ctx, const std::function<void()>& draw, long double eps,
                   bool want_borrow) {
  do {
    // `draw` must only redo fractions on the fixed whole parts, or the comparison with IntA - IntB
    // loses its meaning.
    draw();
  } while (!BorrowIs(ctx, eps, want_borrow));
}

void ShareFraction(RunContext& ctx) {
  constexpr long double kMillion = 1000000.0L;
  // Moves OperandA's fraction onto IntB, for example 23.47 - 23 + 8 = 8.47. Rounding to six places
  // strips the binary floating-point residue left by the subtraction.
  const long double shifted = static_cast<long double>(ctx.OperandA) - ctx.IntA + ctx.IntB;
  ctx.OperandB = static_cast<double>(Round(shifted * kMillion) / kMillion);
}

void FractionsOnWholes(RunContext& ctx, int32_t b_places, int32_t a_places) {
  // MakeFraction's result is read from OperandA. The subtrahend is built first and copied out
  // before the minuend's call overwrites it.
  MakeFraction(ctx, ctx.IntB, b_places, b_places);
  ctx.OperandB = ctx.OperandA;
  MakeFraction(ctx, ctx.IntA, a_places, a_places);
}

void MorePlacesInMinuend(RunContext& ctx, int32_t s, bool want_borrow) {
  DifferentPlacesForBorrow(ctx, s, LongerOperand::kMinuend, want_borrow);
}

void MorePlacesInSubtrahend(RunContext& ctx, int32_t s, bool want_borrow) {
  DifferentPlacesForBorrow(ctx, s, LongerOperand::kSubtrahend, want_borrow);
}

void DrawPairForBorrow(RunContext& ctx, int32_t places, int32_t result_places, long double eps,
                       bool want_borrow) {
  DrawForBorrow(
      ctx, [&] { SubtractionPair(ctx, ctx.IntA, ctx.IntB, places, result_places); }, eps,
      want_borrow);
}

ShorterResultPlaces ShorterResult(const RunContext& ctx, bool odd_count) {
  if (ctx.Level == 1) return {2, 1};
  const int32_t places = LevelPlaces(ctx, odd_count);
  // The result places cycle through 1 .. places - 1 with the position on the card.
  return {places, ctx.ExampleNo % (places - 1) + 1};
}

void WholeResultNotMultipleOfTen(RunContext& ctx, int32_t m, int32_t places) {
  do {
    SubWholePairForLevel(ctx, m);
  } while ((ctx.IntA - ctx.IntB) % 10 == 0);
  MakeFraction(ctx, ctx.IntA, places, places);
  ShareFraction(ctx);
}

void WholeResultMultipleOfTen(RunContext& ctx, bool one_digit_rest, int32_t tens_selector,
                              RestDigits rest, int32_t places) {
  if (ctx.Level != 3) {
    do {
      // Ten times a one-digit draw, plus a rest. Pairs reaching 100 are redrawn, for example 70 +
      // 45.
      ctx.IntT = 10 * DrawFrom(ctx, kOneDigit);
      ctx.IntB = DrawFrom(ctx, one_digit_rest ? kOneDigit : kTwoDigits);
      ctx.IntA = ctx.IntT + ctx.IntB;
    } while (ctx.IntA >= 100);
  } else {
    do {
      switch (tens_selector % 3) {
        case 0:
          ctx.IntT = 100 * DrawFrom(ctx, kOneDigit);
          break;
        case 1:
          ctx.IntT = 10 * DrawFrom(ctx, kOneDigit);
          break;
        default:
          // 110..990, never a multiple of 100.
          ctx.IntT = EndingInZeros(ctx, 2, 1);
          break;
      }
      // kDrawn picks a new length on every pass. kByPosition keeps one length for the example
      // position.
      const int32_t digits = rest == RestDigits::kDrawn ? 1 + ctx.Random(3) : ctx.ExampleNo % 3 + 1;
      ctx.IntB = RandomDigits(ctx, digits);
      ctx.IntA = ctx.IntT + ctx.IntB;
    } while (ctx.IntA >= 1000);
  }
  MakeFraction(ctx, ctx.IntA, places, places);
  ShareFraction(ctx);
}

void FractionFromWhole(RunContext& ctx, int32_t s, int32_t places) {
  SubWholePairForLevel(ctx, s);
  // The subtrahend's fraction is built in OperandA and moved to OperandB, then OperandA is
  // overwritten by the whole number IntA.
  MakeFraction(ctx, ctx.IntB, places, places);
  ctx.OperandB = ctx.OperandA;
  ctx.OperandA = ctx.IntA;
}

void FractionOnWholeByPosition(RunContext& ctx, int32_t places) {
  static constexpr IntRange kByParity[2] = {kTwoDigits, kOneDigit};
  static constexpr IntRange kByThirds[3] = {kThreeDigits, kOneDigit, kTwoDigits};
  ctx.IntT = DrawFrom(ctx, ctx.Level == 1 ? ByResidue(kByParity, ctx.ExampleNo)
                                          : ByResidue(kByThirds, ctx.ExampleNo));
  MakeFraction(ctx, ctx.IntT, places, places);
}

void WholeFromFraction(RunContext& ctx, int32_t places) {
  MakeFraction(ctx, ctx.IntA, places, places);
  ctx.OperandB = ctx.IntB;
}

int32_t SameLengthScalePlaces(const RunContext& ctx, int32_t s) {
  return ctx.Level == 1 ? 2 : LevelPlaces(ctx, s % 2 == 1);
}

void SameLengthPair(RunContext& ctx, int32_t s, SameLengthStyle style) {
  const int32_t e = ctx.ExampleNo;
  const bool odd_s = s % 2 == 1;
  // The small d is kept in IntT on level 1 and in IntC on other levels.
  int32_t* const small = ctx.Level == 1 ? &ctx.IntT : &ctx.IntC;
  for (;;) {
    int32_t base = 0;
    if (ctx.Level == 1) {
      base = EndingInZeros(ctx, e % 2 + 2, 1);
      *small = DrawFrom(ctx, kOneDigit);
    } else if (ctx.Level == 2 && odd_s) {
      // For example, e 4 gives 0+2+1 = 3 digits and 2 - 0 = 2 zeros, a base such as 45600.
      base = EndingInZeros(ctx, e % 2 + 2 + (e - 1) / 2 % 2, 2 - e % 2);
      *small = DrawFrom(ctx, e < 7 ? kOneDigit : kTwoDigits);
    } else if (ctx.Level == 2) {
      base = EndingInZeros(ctx, e % 3 + 2 + (e - 1) / 3 % 2, 3 - e % 3);
      *small = RandomDigits(ctx, 1 + ctx.Random(3));
    } else if (odd_s) {
      base = EndingInZeros(ctx, (e - 1) / 4 % 3 + e % 4 + 2, 4 - e % 4);
      *small = RandomDigits(ctx, 1 + ctx.Random(4));
    } else {
      // For example, e 7 gives 2+2+1 = 5 digits followed by 5 - 2 = 3 zeros.
      base = EndingInZeros(ctx, e % 5 + 2 + (e - 1) / 5 % 3, 5 - e % 5);
      *small = RandomDigits(ctx, 2 + ctx.Random(4));
    }
    int32_t from_base = 0;
    // The base is the minuend when subtracting and the subtrahend when adding. from_base is the
    // operand that must not end in 0.
    if (style == SameLengthStyle::kSubtracting) {
      ctx.IntA = base;
      ctx.IntB = ctx.IntA - *small;
      from_base = ctx.IntB;
    } else {
      ctx.IntB = base;
      ctx.IntA = ctx.IntB + *small;
      from_base = ctx.IntA;
    }
    // Level 1 draws once: its one-digit d never makes a multiple of 10.
    if (ctx.Level == 1 || from_base % 10 != 0) break;
  }
  ctx.OperandA = OverPowerOfTen(ctx.IntA, SameLengthScalePlaces(ctx, s));
  ctx.OperandB = OverPowerOfTen(ctx.IntB, SameLengthScalePlaces(ctx, s));
}

}  // namespace dc
