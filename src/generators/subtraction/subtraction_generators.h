#pragma once

#include "core/run/run_context.h"

namespace dc {

// Subtraction set, kinds 1 to 6; kind 4 also serves kind 8 of the addition-and-subtraction set,
// kinds 5 and 6 two of the three cases of its kinds 10 and 11.
void SubZeroFromFraction(RunContext& ctx, int kind);
void SubWholeResultNotMultipleOfTen(RunContext& ctx, int kind);
void SubWholeResultMultipleOfTen(RunContext& ctx, int kind);
void SubFractionFromWhole(RunContext& ctx, int kind);
void SubMorePlacesInMinuend(RunContext& ctx, int kind);
void SubMorePlacesInSubtrahend(RunContext& ctx, int kind);

// Subtraction set, kinds 7 to 12.
void SubEqualPlaces(RunContext& ctx, int kind);
void SubShorterResult(RunContext& ctx, int kind);
void SubEqualLengthOperands(RunContext& ctx, int kind);
void SubMorePlacesInSubtrahendSmallWholes(RunContext& ctx, int kind);
void SubWholeFromFraction(RunContext& ctx, int kind);
void SubZeroResult(RunContext& ctx, int kind);

// Addition-and-subtraction set, kinds 7 to 12 (kind 8 is SubFractionFromWhole; kinds 10 and 11
// share one generator).
void SubWholeResultMultipleOfTenOrNot(RunContext& ctx, int kind);
void SubEqualPlacesOrShorterResult(RunContext& ctx, int kind);
void SubDifferentPlacesOrSameLength(RunContext& ctx, int kind);
void SubZeroOrWholeFromFraction(RunContext& ctx, int kind);

// All-actions set, kinds 4 to 6.
void SubWholeAndFractionEitherWay(RunContext& ctx, int kind);
void SubEqualShorterOrWholeResult(RunContext& ctx, int kind);
void SubDifferentOrSameLengthByCard(RunContext& ctx, int kind);

}  // namespace dc
