// The divisions of the multiplication-and-division set (kinds 7 to 12) and of the all-actions
// set (kinds 10 to 12) that are not taken unchanged from the division set: each lets the card
// number choose among the themes of the division set.
#include "core/run/decimal_blocks.h"
#include "generators/division/division_blocks.h"
#include "generators/division/division_branches.h"
#include "generators/division/division_generators.h"

namespace dc {

void DivideZeroOneOrItself(RunContext& ctx, int /*kind*/) {
  // By CardNo mod 8: 0 : x on even cards, x : 1 at 1 and 7, x : x at 3 and 5.
  static constexpr FractionQuotient kByCard[8] = {
      FractionQuotient::kZero, FractionQuotient::kItself, FractionQuotient::kZero,
      FractionQuotient::kOne,  FractionQuotient::kZero,   FractionQuotient::kOne,
      FractionQuotient::kZero, FractionQuotient::kItself,
  };
  ctx.IntT = FixedPlaces(ctx);
  const int32_t places = ctx.IntT + (ctx.CardNo % 4 <= 1 ? 1 : 0);
  DivideFractionFor(ctx, places, ByResidue(kByCard, ctx.CardNo));
}

void DivideFractionByOneOrTwoDigits(RunContext& ctx, int /*kind*/) {
  ctx.IntT = EvenFirstPlaces(ctx);
  const bool two_digits = (ctx.ExampleNo + ctx.CardNo) % 12 >= 6;
  if (ctx.CardNo % 4 <= 1) {
    DivideFractionByIntegerUntil(ctx,
                                 {ZeroCards::kUpperHalf, ProductTest::kPlain, two_digits, true});
  } else {
    // The dividend keeps one place fewer than the quotient, so the quotient needs two.
    if (ctx.IntT == 1) ctx.IntT = 2;
    DivideFractionByIntegerUntil(ctx,
                                 {ZeroCards::kUpperHalf, ProductTest::kOneZero, two_digits, true});
  }
}

void DivideFractionsWholeOrFractional(RunContext& ctx, int /*kind*/) {
  ctx.IntT = ctx.CardNo % 5 == 0 ? OddFirstPlaces(ctx) : PositionPlaces(ctx);
  switch (ctx.CardNo % 20) {
    case 0:
    case 5:
      return ShortDivisorBranch(ctx);
    case 10:
    case 15:
      return LongDivisorBranch(ctx);
    default:
      break;
  }
  FractionalQuotientBranchByResidue(ctx, ctx.CardNo % 5);
}

void DivideByPowerOfTenEitherSign(RunContext& ctx, int /*kind*/) {
  ctx.IntT = FixedPlaces(ctx);
  switch (ctx.CardNo % 8) {
    case 0:
      TensByPower(ctx, ctx.IntT);
      break;
    case 1:
    case 2:
      MixedByPower(ctx);
      break;
    case 3:
    case 4:
      IntegerByPower(ctx);
      break;
    case 5:
    case 6:
      FractionByPower(ctx);
      break;
    default:
      TensByPower(ctx, ctx.IntT + 1);
      break;
  }
  if (ctx.CardNo % 2 == 0) ToNegativePower(ctx);
}

}  // namespace dc
