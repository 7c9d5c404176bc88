// Subtraction set, kinds 7 to 12: equal places with a full or a shorter result, long operands of
// the same length, a subtrahend with more places on small whole parts, a whole number taken from a
// fraction, and a zero result.
#include "core/run/decimal_blocks.h"
#include "generators/subtraction/subtraction_blocks.h"
#include "generators/subtraction/subtraction_generators.h"

namespace dc {
namespace {

// --- Operands of the same length ---

// A number of `digits` digits, the first and last non-zero, followed by `zeros` zeros.
struct RoundNumber {
  int32_t digits;
  int32_t zeros;
};

enum class RoundOperand { kMinuend, kSubtrahend };

// The round number is the minuend (the subtrahend is IntT less) or the subtrahend (the minuend is
// IntT more); with `redraw` both are drawn again while the other operand ends in 0.
template <typename DrawSmall>
void RoundAndSmall(RunContext& ctx, RoundOperand round_operand, RoundNumber round,
                   DrawSmall draw_small, bool redraw) {
  for (;;) {
    const int32_t value = RandomDigits(ctx, round.digits) * OneThenZeros(round.zeros + 1);
    ctx.IntT = draw_small();
    if (round_operand == RoundOperand::kMinuend) {
      ctx.IntA = value;
      ctx.IntB = ctx.IntA - ctx.IntT;
    } else {
      ctx.IntB = value;
      ctx.IntA = ctx.IntB + ctx.IntT;
    }
    const int32_t other = round_operand == RoundOperand::kMinuend ? ctx.IntB : ctx.IntA;
    if (!redraw || other % 10 != 0) break;
  }
}

// IntB of `digits` digits and IntA a step above it, both drawn again while IntA ends in 0.
template <typename DrawStep>
void PlainAndStep(RunContext& ctx, int32_t digits, DrawStep draw_step) {
  do {
    ctx.IntB = RandomDigits(ctx, digits);
    ctx.IntA = ctx.IntB + draw_step();
  } while (ctx.IntA % 10 == 0);
}

void SameLengthFirstLevel(RunContext& ctx) {
  const auto one_digit = [&] { return DrawFrom(ctx, kOneDigit); };
  switch (ctx.CardNo % 6) {
    case 0:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, {2, 1}, one_digit, false);
    case 1:
      return PlainAndStep(ctx, 4, one_digit);
    case 2:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, {2, 1}, one_digit, false);
    case 3:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, {3, 1}, one_digit, false);
    case 4:
      return PlainAndStep(ctx, 3, one_digit);
    default:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, {3, 1}, one_digit, false);
  }
}

void SameLengthSecondLevel(RunContext& ctx) {
  const int32_t e = ctx.ExampleNo;
  // The round numbers of each row by ExampleNo mod 4, from residue 0.
  static constexpr RoundNumber kMinuendRow1[4] = {{4, 2}, {4, 1}, {3, 2}, {5, 1}};
  static constexpr RoundNumber kSubtrahendRow3[4] = {{3, 2}, {5, 1}, {4, 2}, {4, 1}};
  static constexpr RoundNumber kMinuendRow4[4] = {{3, 2}, {3, 1}, {2, 2}, {4, 1}};
  static constexpr RoundNumber kSubtrahendRow0[4] = {{2, 2}, {4, 1}, {3, 2}, {3, 1}};
  const auto small = [&] { return DrawFrom(ctx, e < 7 ? kOneDigit : kTwoDigits); };
  switch (ctx.CardNo % 6) {
    case 1:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, ByResidue(kMinuendRow1, e), small, true);
    case 2:
      return PlainAndStep(ctx, e % 2 == 1 ? 4 : 5,
                          [&] { return DrawFrom(ctx, e % 4 < 2 ? kOneDigit : kTwoDigits); });
    case 3:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, ByResidue(kSubtrahendRow3, e), small,
                           false);
    case 4:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, ByResidue(kMinuendRow4, e), small, true);
    case 5:
      return PlainAndStep(ctx, e % 2 == 1 ? 5 : 6, [&] { return RandomDigits(ctx, e % 3 + 1); });
    default:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, ByResidue(kSubtrahendRow0, e), small,
                           false);
  }
}

void SameLengthThirdLevel(RunContext& ctx) {
  const int32_t e = ctx.ExampleNo;
  const int32_t q = (e - 1) / 4;
  const int32_t m = e % 4;
  const RoundNumber longer{q + 6 - m, m + 1};
  const RoundNumber shorter{q + 5 - m, m + 1};
  const auto big = [&] {
    return DrawFrom(ctx, e < 5 ? kTwoDigits : e < 9 ? kThreeDigits : kFourDigits);
  };
  const auto step = [&] {
    return DrawFrom(ctx, e < 4    ? kOneDigit
                         : e < 7  ? kTwoDigits
                         : e < 10 ? kThreeDigits
                                  : kFourDigits);
  };
  switch (ctx.CardNo % 6) {
    case 1:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, longer, big, true);
    case 2:
      return PlainAndStep(ctx, 8 - e % 3, step);
    case 3:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, longer, big, true);
    case 4:
      return RoundAndSmall(ctx, RoundOperand::kMinuend, shorter, big, true);
    case 5:
      return PlainAndStep(ctx, 9 - e % 3, step);
    default:
      return RoundAndSmall(ctx, RoundOperand::kSubtrahend, shorter, big, true);
  }
}

// --- A subtrahend with more places on small whole parts ---

constexpr WholeDraw kStep = WholeDraw::kSubtrahendThenStep;
// 11..18 minus one digit, crossing ten.
constexpr SubWholeRow kTeenPair{kStep, kOneDigit, kOneDigit, WholeRedraw::kMinuendUpTo, 10};
// 11..99 minus one digit, at least 10 apart.
constexpr SubWholeRow kTwoDigitPair{kStep, kOneDigit, kTwoDigits, WholeRedraw::kMinuendFrom, 100};

// Level 3: whole parts by s mod 6 (and ExampleNo), then the two fractions without a borrow test.
void SmallWholesThirdLevel(RunContext& ctx, int32_t s) {
  const int32_t w = s % 6;
  const int32_t e = ctx.ExampleNo;
  static constexpr SubWholeRow kPastHundred[3] = {
      {kStep, kTwoDigits, kThreeDigits, WholeRedraw::kMinuendFrom, 1000},
      {kStep, kTwoDigits, kOneDigit, WholeRedraw::kMinuendUpTo, 100},
      {kStep, kTwoDigits, kTwoDigits, WholeRedraw::kMinuendUpTo, 100},
  };
  static constexpr SubWholeRow kFromOneDigit[2] = {
      {kStep, kOneDigit, kThreeDigits, WholeRedraw::kMinuendFrom, 1000},
      {kStep, kOneDigit, kTwoDigits, WholeRedraw::kMinuendUpTo, 100},
  };
  switch (w) {
    case 1:
    case 2:
      DrawSubWholeRow(ctx, e % 2 == 1 ? kTeenPair : kTwoDigitPair);
      break;
    case 3:
    case 4:
      DrawSubWholeRow(ctx, ByResidue(kPastHundred, e));
      break;
    default:
      DrawSubWholeRow(ctx, ByResidue(kFromOneDigit, e));
      break;
  }
  // Minuend places by w, always fewer than the subtrahend's 5 (odd s) or 6 (even s).
  static constexpr int32_t kMinuendPlaces[6] = {4, 4, 5, 4, 5, 3};
  FractionsOnWholes(ctx, LevelPlaces(ctx, s % 2 == 1), ByResidue(kMinuendPlaces, w));
}

}  // namespace

void SubEqualPlaces(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  SubWholePairForLevel(ctx, s);
  const int32_t places = LevelPlaces(ctx, s % 2 == 1);
  DrawPairForBorrow(ctx, places, places, LevelBorrowMargin(ctx), ctx.CardNo % 4 >= 2);
}

void SubShorterResult(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  SubWholePairForLevel(ctx, s);
  const ShorterResultPlaces pair = ShorterResult(ctx, s % 2 == 1);
  DrawPairForBorrow(ctx, pair.places, pair.result_places, LevelBorrowMargin(ctx),
                    ctx.CardNo % 4 < 2);
}

void SubEqualLengthOperands(RunContext& ctx, int kind) {
  switch (ctx.Level) {
    case 1:
      SameLengthFirstLevel(ctx);
      break;
    case 2:
      SameLengthSecondLevel(ctx);
      break;
    default:
      SameLengthThirdLevel(ctx);
      break;
  }
  const int32_t places = SameLengthScalePlaces(ctx, ctx.CardNo + kind);
  ctx.OperandA = OverPowerOfTen(ctx.IntA, places);
  ctx.OperandB = OverPowerOfTen(ctx.IntB, places);
}

void SubMorePlacesInSubtrahendSmallWholes(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  if (ctx.Level == 3) return SmallWholesThirdLevel(ctx, s);
  int32_t b_places = 2;
  int32_t a_places = 1;
  bool borrow = ctx.CardNo % 2 == 1;
  bool teens = ctx.CardNo % 4 == 0 || ctx.CardNo % 4 == 3;
  if (ctx.Level == 2) {
    static constexpr bool kTeensBy8[8] = {false, false, true, false, true, true, false, true};
    b_places = LevelPlaces(ctx, s % 2 == 1);
    a_places = b_places - 1;
    borrow = s % 4 == 1 || s % 4 == 2;
    teens = ByResidue(kTeensBy8, s);
  }
  DrawSubWholeRow(ctx, teens ? kTeenPair : kTwoDigitPair);
  DrawForBorrow(
      ctx, [&] { FractionsOnWholes(ctx, b_places, a_places); }, kHundredthMargin, borrow);
}

void SubWholeFromFraction(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  SubWholePairForLevel(ctx, s);
  // On these residues the minuend's whole part is the subtrahend itself: a result below 1.
  static constexpr bool kEqualWholes[15] = {false, true, false, false, false, false, true, false,
                                            false, true, false, false, false, false, true};
  if (ByResidue(kEqualWholes, s)) ctx.IntA = ctx.IntB;
  WholeFromFraction(ctx, LevelPlaces(ctx, s % 2 == 1));
}

void SubZeroResult(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  static constexpr IntRange kByFour[4] = {kTwoDigits, kTwoDigits, kOneDigit, kOneDigit};
  static constexpr IntRange kBySix[6] = {kTwoDigits,   kTwoDigits, kThreeDigits,
                                         kThreeDigits, kOneDigit,  kOneDigit};
  ctx.IntT = DrawFrom(
      ctx, ctx.Level == 3 ? ByResidue(kBySix, ctx.CardNo) : ByResidue(kByFour, ctx.CardNo));
  const int32_t places = LevelPlaces(ctx, s % 2 == 1);
  MakeFraction(ctx, ctx.IntT, places, places);
  ctx.OperandB = ctx.OperandA;
}

}  // namespace dc
