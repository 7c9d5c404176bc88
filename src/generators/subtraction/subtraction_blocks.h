#pragma once

#include <cstdint>
#include <functional>

#include "core/run/decimal_blocks.h"
#include "core/run/run_context.h"

namespace dc {

// How one pair of whole parts is drawn: IntB from `b`, then IntA either as IntB plus a number of
// `a` (kSubtrahendThenStep) or from `a` (kSubtrahendThenMinuend); kMinuendThenSubtrahend draws
// IntA from `a` before IntB from `b`.
enum class WholeDraw { kSubtrahendThenStep, kSubtrahendThenMinuend, kMinuendThenSubtrahend };

// When the pair is drawn again: while IntA >= limit, while IntA <= limit, or while
// IntA - IntB <= limit.
enum class WholeRedraw { kMinuendFrom, kMinuendUpTo, kDifferenceUpTo };

struct SubWholeRow {
  WholeDraw draw;
  IntRange b;
  IntRange a;
  WholeRedraw redraw;
  int32_t limit;
};

// Draws both whole parts of the row, both again until the redraw condition fails.
void DrawSubWholeRow(RunContext& ctx, const SubWholeRow& row);

// Whole parts IntA > IntB >= 1 for levels 1 and 2; n mod 5 picks the pattern: differences of
// 1..9 between two-digit parts, one-digit parts, a two-digit minus a one-digit part, a teen minus
// a one-digit part (crossing ten), and two-digit parts at least 11 apart.
void SubWholePair(RunContext& ctx, int32_t n);

// The same five patterns for level 3, each in two or three sizes chosen by ExampleNo.
void SubWholePairHard(RunContext& ctx, int32_t n);

// SubWholePair on levels 1 and 2, SubWholePairHard on level 3.
void SubWholePairForLevel(RunContext& ctx, int32_t n);

// Minuend whole_a + f / 10^places and subtrahend whole_b + g / 10^places, both with exactly
// `places` decimals. With result_places = places the fractions end in different digits, so the
// difference has all places; with fewer, the difference of the fractions is a number of
// result_places decimals (possibly minus 1, a borrow) because their trailing digits cancel.
void SubtractionPair(RunContext& ctx, int32_t whole_a, int32_t whole_b, int32_t places,
                     int32_t result_places);

// The 24-card pattern that decides the borrow of kinds 5 and 6 in the all-actions set.
bool BorrowWanted(int32_t card, int kind);

// Margins by which the minuend's fraction must exceed the subtrahend's when no borrow is wanted.
inline constexpr long double kHundredthMargin = 0.01L;
inline constexpr long double kThousandthMargin = 0.001L;
inline constexpr long double kHundredThousandthMargin = 0.00001L;

// 0.01, 0.001 and 0.00001 on levels 1, 2 and 3.
long double LevelBorrowMargin(const RunContext& ctx);

// With D = A - B and n = IntA - IntB in extended precision: the fractions borrow (D < n) when
// `want_borrow`, else the minuend's fraction is ahead by more than eps (D > n + eps).
bool BorrowIs(const RunContext& ctx, long double eps, bool want_borrow);

// Runs `draw` (which sets OperandA and OperandB on the whole parts drawn before) until the
// borrow is as wanted.
void DrawForBorrow(RunContext& ctx, const std::function<void()>& draw, long double eps,
                   bool want_borrow);

// OperandB := IntB plus exactly the fraction of OperandA (to six places), so that the
// difference is the whole number IntA - IntB.
void ShareFraction(RunContext& ctx);

// --- Recipes that several kinds share ---

// OperandB := a fraction of b_places decimals on IntB, then OperandA := one of a_places on IntA.
void FractionsOnWholes(RunContext& ctx, int32_t b_places, int32_t a_places);

// The level's whole pair of s drawn once, then fractions until the borrow is as wanted (margin
// 0.01): the minuend with 2 places and the subtrahend with 1 on level 1; on levels 2 and 3 the
// minuend with the level's count by s (IntT) and the subtrahend with ExampleNo mod (that - 1) + 1
// (IntC).
void MorePlacesInMinuend(RunContext& ctx, int32_t s, bool want_borrow);

// The mirror: the subtrahend with 2 places and the minuend with 1 on level 1; on levels 2 and 3
// the subtrahend with the level's count by s (IntT), the minuend with fewer (IntC).
void MorePlacesInSubtrahend(RunContext& ctx, int32_t s, bool want_borrow);

// SubtractionPair(IntA, IntB, places, result_places) drawn until the borrow is as wanted.
void DrawPairForBorrow(RunContext& ctx, int32_t places, int32_t result_places, long double eps,
                       bool want_borrow);

// Places of both operands and of their difference when trailing digits cancel.
struct ShorterResultPlaces {
  int32_t places;
  int32_t result_places;
};

// (2, 1) on level 1; on levels 2 and 3 the level's odd count with ExampleNo mod 2 + 1 or mod 4
// + 1 result places when `odd_count`, else the even count with ExampleNo mod 3 + 1 or mod 5 + 1.
ShorterResultPlaces ShorterResult(const RunContext& ctx, bool odd_count);

// The level's whole pair of m, drawn again while IntA - IntB ends in 0; a fraction of `places`
// on IntA shared by the subtrahend: the result is that whole number.
void WholeResultNotMultipleOfTen(RunContext& ctx, int32_t m, int32_t places);

// How long the subtrahend's whole part is on level 3: ExampleNo mod 3 + 1 digits, or 1 +
// Random(3) drawn on every pass.
enum class RestDigits { kByPosition, kDrawn };

// Whole parts IntA = IntT + IntB with IntT a multiple of ten and a shared fraction of `places`,
// so that the result is IntT. Levels 1 and 2: IntT tens, IntB of one digit (`one_digit_rest`) or
// two, IntA below 100. Level 3: IntT hundreds, tens, or ten times a two-digit number by
// tens_selector mod 3, IntB by `rest`, IntA below 1000.
void WholeResultMultipleOfTen(RunContext& ctx, bool one_digit_rest, int32_t tens_selector,
                              RestDigits rest, int32_t places);

// The level's whole pair of s; a fraction of `places` on IntB taken from the whole number IntA.
void FractionFromWhole(RunContext& ctx, int32_t s, int32_t places);

// OperandA := a fraction of `places` on a whole part IntT of one digit (odd ExampleNo) or two
// (even) on level 1, of ExampleNo mod 3 digits (3 for 0) on levels 2 and 3.
void FractionOnWholeByPosition(RunContext& ctx, int32_t places);

// OperandA := a fraction of `places` on IntA; OperandB := the whole number IntB.
void WholeFromFraction(RunContext& ctx, int32_t places);

// Places by which operands of the same length are scaled down: 2 on level 1, else the level's
// odd count when s is odd and its even count when s is even.
int32_t SameLengthScalePlaces(const RunContext& ctx, int32_t s);

enum class SameLengthStyle { kSubtracting, kAdding };

// A long whole number `base` ending in zeros and a small d; IntA := base, IntB := base - d
// (subtracting) or IntB := base, IntA := base + d (adding), both scaled down to decimals by
// 10^2 (level 1), 10^3 or 10^4 (level 2, s odd or even), 10^5 or 10^6 (level 3). The operand
// made from base has fewer places than the other, which ends in a non-zero digit.
void SameLengthPair(RunContext& ctx, int32_t s, SameLengthStyle style);

}  // namespace dc
