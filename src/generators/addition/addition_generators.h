#pragma once

#include "core/run/run_context.h"

namespace dc {

// Addition set, kinds 1 to 6.
void AddSumEqualToOne(RunContext& ctx, int kind);
void AddWholeSumMultipleOfTen(RunContext& ctx, int kind);
void AddSumBelowOrJustAboveOne(RunContext& ctx, int kind);
void AddFractionAndZero(RunContext& ctx, int kind);
void AddFractionAndWhole(RunContext& ctx, int kind);
void AddWholeSumNotMultipleOfTen(RunContext& ctx, int kind);

// Addition set, kinds 7 to 12; kinds 7, 8 and 11 also serve kinds 4, 5 and 6 of the
// addition-and-subtraction set.
void AddMorePlacesInSecond(RunContext& ctx, int kind);
void AddMorePlacesInFirst(RunContext& ctx, int kind);
void AddEqualPlaces(RunContext& ctx, int kind);
void AddReducibleSum(RunContext& ctx, int kind);
void AddEqualLengthOperands(RunContext& ctx, int kind);
void AddSmallFractionsWithZeros(RunContext& ctx, int kind);

// Addition-and-subtraction set, kinds 1 to 3.
void AddWholeSumMultipleOfTenOrNot(RunContext& ctx, int kind);
void AddFractionAndWholeOrZero(RunContext& ctx, int kind);
void AddEqualPlacesOrReducible(RunContext& ctx, int kind);

// All-actions set, kinds 1 to 3.
void AddWholeSumOrWholeAddend(RunContext& ctx, int kind);
void AddEqualPlacesOrReducibleSameCarry(RunContext& ctx, int kind);
void AddMorePlacesInSecondByCardBlock(RunContext& ctx, int kind);

}  // namespace dc
