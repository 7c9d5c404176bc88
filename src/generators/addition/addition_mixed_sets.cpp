// The additions of the addition-and-subtraction set (kinds 1 to 3) and of the all-actions set
// (kinds 1 to 3). Each lets the card number choose between two themes of the addition set.
#include "core/run/decimal_blocks.h"
#include "core/run/example.h"
#include "generators/addition/addition_blocks.h"
#include "generators/addition/addition_generators.h"

namespace dc {
namespace {

// Two operands with c - 2 decimals whose sum is the whole number T / 10^(c-2): ten times 2..9 on
// levels 1 and 2; on level 3 by (r_source div 2) mod 3 a multiple of 10 or 100, or ten times a
// two-digit number.
void WholeSumMultipleOfTen(RunContext& ctx, bool first_places, int32_t r_source) {
  ctx.IntC = 2 * ctx.Level + (first_places ? 1 : 2);
  const int32_t k = ctx.Level + 2;
  const int32_t r = r_source / 2 % 3;
  do {
    if (ctx.Level < 3 || r == 1) {
      ctx.IntT = OneThenZeros(ctx.IntC) * DrawFrom(ctx, {2, 9});
    } else if (r == 2) {
      ctx.IntT = OneThenZeros(ctx.IntC + 1) * DrawFrom(ctx, {2, 9});
    } else {
      ctx.IntT = OneThenZeros(ctx.IntC) * RandomDigits(ctx, 2);
    }
    ctx.IntA = RandomDigits(ctx, DecimalLength(ctx.IntT) - ctx.ExampleNo % k);
  } while (
      !(ctx.IntA < ctx.IntT && DecimalLength(ctx.IntT - 1) == DecimalLength(ctx.IntT - ctx.IntA)));
  ctx.IntB = ctx.IntT - ctx.IntA;
  ctx.OperandA = OverPowerOfTen(ctx.IntA, ctx.IntC - 2);
  ctx.OperandB = OverPowerOfTen(ctx.IntB, ctx.IntC - 2);
  SwapOperandsAtRandom(ctx);
}

// Level 3 (places, sum places) by CardNo mod 9.
constexpr PlacesPair kMixedReducibleThirdLevel[9] = {{6, 5}, {6, 1}, {5, 4}, {5, 3}, {6, 2},
                                                     {6, 3}, {5, 2}, {5, 1}, {6, 4}};

// Equal places on odd cards, a reducible sum on even cards; the whole parts are drawn once.
void EqualPlacesOrReducible(RunContext& ctx, int kind, bool carry_on_even_card) {
  AddWholePairForLevel(ctx, CardKindSum(ctx, kind));
  if (ctx.CardNo % 2 == 1) {
    DrawEqualPlacesUntil(ctx, ctx.CardNo % 8 >= 4);
  } else {
    const PlacesPair pair = ReduciblePlaces(ctx, kMixedReducibleThirdLevel);
    DrawReducibleUntil(ctx, pair.places, pair.sum_places, carry_on_even_card);
  }
}

}  // namespace

void AddWholeSumMultipleOfTenOrNot(RunContext& ctx, int kind) {
  const int32_t q = CardKindSum(ctx, kind) % 4;
  if (ctx.CardNo % 2 == 1) {
    WholeSumNotMultipleOfTen(ctx, CardKindHalf(ctx, kind), q < 2);
  } else {
    WholeSumMultipleOfTen(ctx, q < 2, CardKindSum(ctx, kind));
  }
}

void AddFractionAndWholeOrZero(RunContext& ctx, int kind) {
  const int32_t q = CardKindSum(ctx, kind) % 4;
  if (ctx.CardNo % 2 == 1) {
    FractionPlusWhole(ctx, CardKindHalf(ctx, kind), q < 2);
    return;
  }
  // A fraction plus zero, the length of its whole part by the position on the card.
  int32_t whole_digits = ctx.ExampleNo % 2 == 1 ? 1 : 2;
  if (ctx.Level != 1) {
    static constexpr int32_t kDigitsByPosition[3] = {3, 1, 2};
    whole_digits = ByResidue(kDigitsByPosition, ctx.ExampleNo);
  }
  FractionPlusZero(ctx, whole_digits, q < 2);
}

void AddEqualPlacesOrReducible(RunContext& ctx, int kind) {
  const bool carry_on_even_card = ctx.Level == 1 ? ctx.CardNo % 4 == 0 : (ctx.CardNo / 2) % 2 == 1;
  EqualPlacesOrReducible(ctx, kind, carry_on_even_card);
}

void AddWholeSumOrWholeAddend(RunContext& ctx, int kind) {
  const int32_t e = ctx.CardNo + ctx.ExampleNo;
  switch (ctx.CardNo % 4) {
    case 1:
      WholeSumNotMultipleOfTen(ctx, CardKindHalf(ctx, kind), e % 2 == 1);
      break;
    case 3:
      WholeSumMultipleOfTen(ctx, e % 2 == 1, e);
      break;
    default:
      FractionPlusWhole(ctx, CardKindHalf(ctx, kind), e % 2 == 1);
      break;
  }
}

void AddEqualPlacesOrReducibleSameCarry(RunContext& ctx, int kind) {
  EqualPlacesOrReducible(ctx, kind, ctx.CardNo % 8 >= 4);
}

void AddMorePlacesInSecondByCardBlock(RunContext& ctx, int kind) {
  const int32_t s = CardKindSum(ctx, kind);
  AddWholePairForLevel(ctx, s);
  DrawDifferentPlacesUntil(ctx, s, LongerOperand::kB, ctx.CardNo % 8 <= 3);
}

}  // namespace dc
