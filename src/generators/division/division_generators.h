#pragma once

#include "core/run/run_context.h"

namespace dc {

// Division set, kinds 1 to 6; kind 4 also serves kind 8 of the multiplication-and-division set,
// kind 6 kind 9 of that set and kind 12 of the all-actions set.
void DivideZeroByFraction(RunContext& ctx, int kind);
void DivideFractionByOne(RunContext& ctx, int kind);
void DivideFractionByItself(RunContext& ctx, int kind);
void DivideWholeByWhole(RunContext& ctx, int kind);
void DivideOneByFraction(RunContext& ctx, int kind);
void DivideWholeByFraction(RunContext& ctx, int kind);

// Division set, kinds 7 to 12.
void DivideFractionByOneDigit(RunContext& ctx, int kind);
void DivideFractionByTwoDigits(RunContext& ctx, int kind);
void DivideFractionsWholeQuotient(RunContext& ctx, int kind);
void DivideFractionsFractionalQuotient(RunContext& ctx, int kind);
void DivideByPositivePowerOfTen(RunContext& ctx, int kind);
void DivideByNegativePowerOfTen(RunContext& ctx, int kind);

// Multiplication-and-division set, kinds 7, 10, 11 and 12; kinds 10 and 11 also serve kinds 10
// and 11 of the all-actions set.
void DivideZeroOneOrItself(RunContext& ctx, int kind);
void DivideFractionByOneOrTwoDigits(RunContext& ctx, int kind);
void DivideFractionsWholeOrFractional(RunContext& ctx, int kind);
void DivideByPowerOfTenEitherSign(RunContext& ctx, int kind);

}  // namespace dc
