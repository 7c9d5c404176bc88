#pragma once

#include <cstdint>

#include "core/run/run_context.h"

namespace dc {

// Whole parts IntA and IntB for levels 1 and 2; the pattern m mod 3 decides whether their sum
// reaches the next power of ten (0), stays below it with equal lengths (1) or with different
// lengths (2). Ends with a random exchange of the two through IntT.
void AddWholePair(RunContext& ctx, int32_t m);

// The same for level 3, with whole parts of up to three digits.
void AddWholePairHard(RunContext& ctx, int32_t m);

// AddWholePair on levels 1 and 2, AddWholePairHard on level 3.
void AddWholePairForLevel(RunContext& ctx, int32_t m);

// Two addends with whole parts a and b and `places` decimals each, the last one non-zero,
// whose fractional parts add up to a number of exactly `sum_places` decimals
// (1 <= sum_places <= places). Whether the fractions carry is left to chance.
void AdditionPair(RunContext& ctx, int32_t a, int32_t b, int32_t places, int32_t sum_places);

// Decimal places of both addends and of the sum of their fractions, for reducible sums.
struct PlacesPair {
  int32_t places;
  int32_t sum_places;
};

// (2, 1) on level 1; on level 2 by CardNo mod 5 from the table that every reducible kind
// shares; on level 3 by CardNo mod 9 from `third_level`, whose order differs between kinds.
PlacesPair ReduciblePlaces(const RunContext& ctx, const PlacesPair (&third_level)[9]);

// MakeFraction whose result becomes OperandB; OperandA is left as MakeFraction leaves it.
void MakeFractionIntoB(RunContext& ctx, int32_t whole, int32_t places, int32_t digits);

// The sum of the fractional parts of A and B, A + B - IntA - IntB, in extended precision.
long double FractionSum(const RunContext& ctx);

// True when the fractions of A and B are on the wanted side of 1: above it (they carry into the
// whole part) when `carry`, below it otherwise.
bool CarryIs(const RunContext& ctx, bool carry);

// CardNo + kind and (CardNo + kind + 1) div 2: the card-kind sum and its half.
inline int32_t CardKindSum(const RunContext& ctx, int kind) {
  return ctx.CardNo + kind;
}
inline int32_t CardKindHalf(const RunContext& ctx, int kind) {
  return (ctx.CardNo + kind + 1) / 2;
}

enum class LongerOperand { kA, kB };

// Draws the fractions on the whole parts IntA, IntB (drawn once beforehand), one operand with
// more decimal places than the other, until the fractions carry or not as wanted: 2 and 1
// places on level 1, t (3 or 4, 5 or 6 by the parity of s) and 1..t-1 on levels 2 and 3.
void DrawDifferentPlacesUntil(RunContext& ctx, int32_t s, LongerOperand longer, bool carry);

// Two addends with equal numbers of places (1 or 2, 3 or 4, 5 or 6 by level, the first when
// CardNo mod 4 < 2) on the whole parts IntA, IntB, drawn until the fractions carry as wanted.
void DrawEqualPlacesUntil(RunContext& ctx, bool carry);

// AdditionPair(IntA, IntB, places, sum_places) drawn until the fractions carry as wanted.
void DrawReducibleUntil(RunContext& ctx, int32_t places, int32_t sum_places, bool carry);

// A fraction with 1/3/5 (first_places) or 2/4/6 decimals on the whole part IntA plus the whole
// number IntB, the whole parts drawn once from m; ends with a random exchange.
void FractionPlusWhole(RunContext& ctx, int32_t m, bool first_places);

// A fraction with 1/3/5 (first_places) or 2/4/6 decimals on a random whole part (kept in IntT)
// of `whole_digits` digits (1..3), plus zero; ends with a random exchange.
void FractionPlusZero(RunContext& ctx, int32_t whole_digits, bool first_places);

// A fraction on the whole part IntA and its complement on IntB, so that the sum is the whole
// number IntA + IntB + 1, which never ends in 0. A keeps the drawn fraction: no exchange.
void WholeSumNotMultipleOfTen(RunContext& ctx, int32_t m, bool first_places);

}  // namespace dc
