#pragma once

#include <cstdint>

#include "core/run/run_context.h"

namespace dc {

// The factor recipes that the multiplication set and the mixed sets share. Each leaves the two
// factors in OperandA and OperandB without the closing random exchange; `places` is a number of
// decimal places and s the card-kind sum CardNo + kind.

// --- Fractions times whole numbers (defined with kinds 1 to 6) ---

// OperandA := factor (0 or 1); OperandB := a fraction of exactly `places` decimals whose whole
// part is 0, one digit or two digits as ExampleNo mod 3 is 0, 1 or 2.
void ZeroOrOneTimesFraction(RunContext& ctx, int32_t places, int32_t factor);

// A fraction below 1 with exactly `places` decimals times a whole number of s mod 3 + 1 digits:
// the product is below 100 and not whole; neither factor is 0,0...01 or 1.
void SmallFractionTimesWhole(RunContext& ctx, int32_t places, int32_t s);

// A fraction with a one- or two-digit whole part times a one- or two-digit whole number, by
// ExampleNo mod 3: the product is below 100 and not whole.
void MixedFractionTimesWhole(RunContext& ctx, int32_t places);

// A ReciprocalPair fraction times m times its whole cofactor (m = 2..19): the product is m.
void ReciprocalTimesWhole(RunContext& ctx, int32_t places);

// A ReciprocalPair fraction given a whole part, times its cofactor (multiplied by 2..9 when
// below 5): a whole product below 1000.
void ReciprocalWithWholePart(RunContext& ctx, int32_t places);

// The recipes of a fraction times a whole number, for the tables that cycle through them.
enum class FractionTimesWhole {
  kSmallFraction,            // SmallFractionTimesWhole: fractional product
  kMixedFraction,            // MixedFractionTimesWhole: fractional product
  kReciprocal,               // ReciprocalPair: the product 1
  kReciprocalTimesWhole,     // ReciprocalTimesWhole: a product 2..19
  kReciprocalWithWholePart,  // ReciprocalWithWholePart: a whole product
};

void MakeFractionTimesWhole(RunContext& ctx, FractionTimesWhole recipe, int32_t places, int32_t s);

// OperandA := RandomDigits(Random(2) + 1) + OperandA: a whole part 1..99, never a multiple of 10.
void GiveFractionWholePart(RunContext& ctx);

// --- Reducible and whole products, powers of ten (defined with kinds 7 to 12) ---

// Two fractions whose product loses decimals to trailing zeros, by `row` of the level's table
// (three rows on level 1, six on levels 2 and 3); whole parts from WholePartPair(s).
void ReducibleCase(RunContext& ctx, int32_t level, int32_t row, int32_t s);

// IntegerProductPair with the places picked from the level's table by x.
void IntegerProductFactors(RunContext& ctx, int32_t x);

// A number times 0,1, 0,01, ...: q = 0 a fraction with a whole part, 1 a whole number, 2 a
// fraction below 1, 3 whole tens or hundreds.
void NegativePowerFactors(RunContext& ctx, int32_t q);

// A fraction below 1 (OperandA) times 10, 100, ... (OperandB), by row z 0..3.
void PositivePowerFactors(RunContext& ctx, int32_t z);

}  // namespace dc
