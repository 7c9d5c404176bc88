// The subtractions of the addition-and-subtraction set (kinds 7 to 12) and of the all-actions set
// (kinds 4 to 6). With fewer subtraction positions per card, each lets the card number (and
// sometimes the position) choose between two or three themes of the subtraction set.
#include "core/run/decimal_blocks.h"
#include "generators/subtraction/subtraction_blocks.h"
#include "generators/subtraction/subtraction_generators.h"

namespace dc {
namespace {

// The level's odd count of places when s mod 4 < 2, else its even count.
int32_t PlacesByQuarter(const RunContext& ctx, int32_t s) {
  return LevelPlaces(ctx, s % 4 < 2);
}

// The level's odd count of places on positions 1 to 6, the even count on 7 to 12.
int32_t PlacesByPosition(const RunContext& ctx) {
  return LevelPlaces(ctx, ctx.ExampleNo < 7);
}

// A fraction minus a whole number; at one position of the card, moving with s, the whole number
// is the minuend's own whole part, so that the result is below 1.
void WholeFromFractionOnceEqual(RunContext& ctx, int32_t s) {
  SubWholePairForLevel(ctx, s);
  if (s % 12 + 1 == ctx.ExampleNo) ctx.IntB = ctx.IntA;
  WholeFromFraction(ctx, PlacesByQuarter(ctx, s));
}

}  // namespace

void SubWholeResultMultipleOfTenOrNot(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  const int32_t places = PlacesByQuarter(ctx, s);
  if (ctx.CardNo % 2 == 0) {
    WholeResultNotMultipleOfTen(ctx, (s + 1) / 2, places);
  } else {
    WholeResultMultipleOfTen(ctx, ctx.ExampleNo % 2 == 1, ctx.CardNo, RestDigits::kByPosition,
                             places);
  }
}

void SubEqualPlacesOrShorterResult(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  SubWholePairForLevel(ctx, s);
  if (ctx.CardNo % 2 == 0) {
    const int32_t places = PlacesByQuarter(ctx, s);
    DrawPairForBorrow(ctx, places, places, LevelBorrowMargin(ctx), ctx.CardNo % 8 >= 4);
    return;
  }
  const ShorterResultPlaces pair = ShorterResult(ctx, s % 4 < 2);
  const bool borrow = ctx.Level == 1 ? ctx.CardNo % 4 == 1 : ctx.CardNo % 8 < 4;
  DrawPairForBorrow(ctx, pair.places, pair.result_places, LevelBorrowMargin(ctx), borrow);
}

void SubDifferentPlacesOrSameLength(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  switch (s % 3) {
    case 0:
      return SubMorePlacesInMinuend(ctx, kind);
    case 1:
      return SubMorePlacesInSubtrahend(ctx, kind);
    default:
      return SameLengthPair(ctx, s,
                            kind == 10 ? SameLengthStyle::kSubtracting : SameLengthStyle::kAdding);
  }
}

void SubZeroOrWholeFromFraction(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  if (ctx.CardNo % 2 == 0) return WholeFromFractionOnceEqual(ctx, s);
  FractionOnWholeByPosition(ctx, PlacesByQuarter(ctx, s));
  // Zero subtracted on half of the odd cards, the number itself (a zero result) on the others.
  ctx.OperandB = ctx.CardNo % 8 < 4 ? 0 : ctx.OperandA;
}

void SubWholeAndFractionEitherWay(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  if (ctx.CardNo % 2 == 0) {
    FractionFromWhole(ctx, s, PlacesByQuarter(ctx, s));
  } else {
    WholeFromFractionOnceEqual(ctx, s);
  }
}

void SubEqualShorterOrWholeResult(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  const bool borrow = BorrowWanted(ctx.CardNo, 5);
  if (ctx.CardNo % 2 == 0) {
    SubWholePairForLevel(ctx, s);
    const int32_t places = PlacesByQuarter(ctx, s);
    DrawPairForBorrow(ctx, places, places, kHundredthMargin, borrow);
    return;
  }
  switch (ctx.CardNo % 8) {
    case 1:
    case 5: {
      SubWholePairForLevel(ctx, s);
      const ShorterResultPlaces pair = ShorterResult(ctx, ctx.CardNo % 8 == 1);
      DrawPairForBorrow(ctx, pair.places, pair.result_places, kHundredthMargin, borrow);
      return;
    }
    case 3:
      return WholeResultNotMultipleOfTen(ctx, (s + 1) / 2, PlacesByPosition(ctx));
    default:
      return WholeResultMultipleOfTen(ctx, ctx.ExampleNo % 2 == 1, ctx.ExampleNo,
                                      RestDigits::kDrawn, PlacesByPosition(ctx));
  }
}

void SubDifferentOrSameLengthByCard(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  switch (ctx.CardNo % 3) {
    case 0:
      return MorePlacesInMinuend(ctx, s, BorrowWanted(ctx.CardNo, 6));
    case 1:
      return MorePlacesInSubtrahend(ctx, s, BorrowWanted(ctx.CardNo, 6));
    default:
      return SameLengthPair(
          ctx, s, ctx.ExampleNo % 4 < 2 ? SameLengthStyle::kSubtracting : SameLengthStyle::kAdding);
  }
}

}  // namespace dc
