// Division set, kinds 7 to 12: a fraction divided by a whole number of one or two digits, a
// fraction divided by a fraction with a whole or a fractional quotient, and divisions by a
// positive or a negative power of ten.
#include "core/run/decimal_blocks.h"
#include "generators/division/division_blocks.h"
#include "generators/division/division_branches.h"
#include "generators/division/division_generators.h"

namespace dc {
namespace {

// Kinds 11 and 12 by (kind + CardNo) mod 4: a mixed number, a whole number, a fraction, or ten
// times a whole number, each divided by a power of ten.
void ByPowerOfTen(RunContext& ctx, int kind) {
  ctx.IntT = FixedPlaces(ctx);
  switch ((kind + ctx.CardNo) % 4) {
    case 0:
      return MixedByPower(ctx);
    case 1:
      return IntegerByPower(ctx);
    case 2:
      return FractionByPower(ctx);
    default:
      return TensByPower(ctx, kind == 11 ? ctx.IntT + 1 : ctx.IntT);
  }
}

}  // namespace

void DivideFractionByOneDigit(RunContext& ctx, int /*kind*/) {
  ctx.IntT = EvenFirstPlaces(ctx);
  const ProductTest test = ctx.CardNo % 4 <= 1 ? ProductTest::kPlain : ProductTest::kOneZero;
  DivideFractionByIntegerUntil(ctx, {ZeroCards::kUpperHalf, test, false, false});
}

void DivideFractionByTwoDigits(RunContext& ctx, int /*kind*/) {
  ctx.IntT = OddFirstPlaces(ctx);
  const ProductTest test = ctx.CardNo % 4 <= 1 ? ProductTest::kOneZero : ProductTest::kPlain;
  DivideFractionByIntegerUntil(ctx, {ZeroCards::kLowerHalf, test, true, true});
}

void DivideFractionsWholeQuotient(RunContext& ctx, int /*kind*/) {
  ctx.IntT = OddFirstPlaces(ctx);
  if (ctx.CardNo % 4 >= 2) {
    ShortDivisorBranch(ctx);
  } else {
    LongDivisorBranch(ctx);
  }
}

void DivideFractionsFractionalQuotient(RunContext& ctx, int /*kind*/) {
  ctx.IntT = PositionPlaces(ctx);
  FractionalQuotientBranchByResidue(ctx, ctx.CardNo % 4);
}

void DivideByPositivePowerOfTen(RunContext& ctx, int kind) {
  ByPowerOfTen(ctx, kind);
}

void DivideByNegativePowerOfTen(RunContext& ctx, int kind) {
  ByPowerOfTen(ctx, kind);
  ToNegativePower(ctx);
}

}  // namespace dc
