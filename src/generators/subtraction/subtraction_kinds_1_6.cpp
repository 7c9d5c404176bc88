// Subtraction set, kinds 1 to 6: zero subtracted, whole results (not) divisible by 10, a fraction
// taken from a whole number, and operands with different numbers of places.
#include "core/run/decimal_blocks.h"
#include "generators/subtraction/subtraction_blocks.h"
#include "generators/subtraction/subtraction_generators.h"

namespace dc {
namespace {

// The level's odd or even place count by the parity of s.
int32_t PlacesByParity(const RunContext& ctx, int32_t s) {
  return LevelPlaces(ctx, s % 2 == 1);
}

}  // namespace

void SubZeroFromFraction(RunContext& ctx, int kind) {
  // s = CardNo + kind picks the places, and the subtrahend is zero.
  FractionOnWholeByPosition(ctx, PlacesByParity(ctx, ctx.CardNo + kind));
  ctx.OperandB = 0;
}

void SubWholeResultNotMultipleOfTen(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  WholeResultNotMultipleOfTen(ctx, s, PlacesByParity(ctx, s));
}

void SubWholeResultMultipleOfTen(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  // A one-digit rest on the first two of every four cards, and CardNo itself selects the kind of
  // tens.
  WholeResultMultipleOfTen(ctx, ctx.CardNo % 4 < 2, ctx.CardNo, RestDigits::kByPosition,
                           PlacesByParity(ctx, s));
}

void SubFractionFromWhole(RunContext& ctx, int kind) {
  const int32_t s = ctx.CardNo + kind;
  FractionFromWhole(ctx, s, PlacesByParity(ctx, s));
}

void SubMorePlacesInMinuend(RunContext& ctx, int kind) {
  // Level 1 alternates the borrow card by card, other levels in pairs of cards. For example,
  // CardNo 5 on level 2 gives 5 % 4 = 1, which is no borrow here.
  const bool borrow = ctx.Level == 1 ? ctx.CardNo % 2 == 1 : ctx.CardNo % 4 >= 2;
  MorePlacesInMinuend(ctx, ctx.CardNo + kind, borrow);
}

void SubMorePlacesInSubtrahend(RunContext& ctx, int kind) {
  // The opposite cards to kind 5, so CardNo 5 on level 2 borrows here.
  const bool borrow = ctx.Level == 1 ? ctx.CardNo % 2 == 0 : ctx.CardNo % 4 < 2;
  MorePlacesInSubtrahend(ctx, ctx.CardNo + kind, borrow);
}

}  // namespace dc
