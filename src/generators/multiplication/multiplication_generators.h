#pragma once

#include "core/run/run_context.h"

namespace dc {

// Multiplication set, kinds 1 to 6; TwoFractionFactors also serves kind 3 of the
// multiplication-and-division set and kind 8 of the all-actions set.
void MultiplyFractionByZero(RunContext& ctx, int kind);
void MultiplyFractionByOne(RunContext& ctx, int kind);
void MultiplyFractionBelowOneByWhole(RunContext& ctx, int kind);
void MultiplyFractionAboveOneByWhole(RunContext& ctx, int kind);
void TwoFractionFactors(RunContext& ctx, int kind);

// Multiplication set, kinds 7 to 12; ReducibleFractionFactors and MultiplyToWholeProduct also
// serve kinds 4 and 5 of the multiplication-and-division set.
void ReducibleFractionFactors(RunContext& ctx, int kind);
void MultiplyToWholeProduct(RunContext& ctx, int kind);
void MultiplyByNegativePowerOfTen(RunContext& ctx, int kind);
void MultiplyByPositivePowerOfTen(RunContext& ctx, int kind);

// Multiplication-and-division set, kinds 1, 2 and 6; FractionTimesWholeCycle also serves kind 7
// of the all-actions set.
void ZeroOrOneByCard(RunContext& ctx, int kind);
void FractionTimesWholeCycle(RunContext& ctx, int kind);
void PowerOfTenFactors(RunContext& ctx, int kind);

// All-actions set, kind 9.
void ReducibleOrIntegerFactors(RunContext& ctx, int kind);

}  // namespace dc
