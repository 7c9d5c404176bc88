#pragma once

#include <cstdint>

#include "core/run/run_context.h"

namespace dc {

// OperandB := v / 10^n for a v drawn from the powers of two below 10^n followed by the powers
// of five below it (2, 4, 8, ..., 5, 25, ...), each equally likely: a fraction below 1 whose
// reciprocal, and every whole number divided by it, are finite decimals. n is 1..6.
void MakeFiniteDivisor(RunContext& ctx, int32_t n);

// Digits after the comma in the printed text of x; 0 for a whole number.
int32_t PlacesOf(double x);

// Characters of the printed text of x, the comma included.
int32_t TextLengthOf(double x);

// The printed text of x has no comma.
bool IsWholeText(double x);

// Divides by the reciprocal of a power of ten instead: x : 10^k becomes (x / 10^k) : 10^-k,
// with the same quotient.
void ToNegativePower(RunContext& ctx);

// IntT 1, 3, 5 becomes 2, 4, 6; any other value stays.
void RaiseToEven(RunContext& ctx);

// 1 on level 1; 2 or 3 on level 2 and 4 or 5 on level 3, the larger in the second half of the
// card (positions 7 to 12).
int32_t PositionPlaces(const RunContext& ctx);

// The product of two drawn whole numbers could leave the 32-bit range: second is at least
// 2147483647 div first.
bool ProductMayOverflow(int64_t first, int64_t second);

// Digit tests on the decimal text of a whole number.
bool ContainsZeroDigit(int64_t x);
bool ContainsTwoAdjacentZeros(int64_t x);

// The last digits of a product of digit strings.
bool EndsInExactlyOneZero(int64_t p);
bool EndsInTwoZeros(int64_t p);

// Cards on which a fraction divided by a whole number must show a zero in the middle of its
// quotient (from level 2 on): those with CardNo mod 8 of 4 to 7, or those of 0 to 3. The two
// kinds that divide by a whole number take one half each, so every card gets one.
enum class ZeroCards { kUpperHalf, kLowerHalf };

bool IsZeroCard(const RunContext& ctx, ZeroCards zero_cards);

// On a zero card with IntT of 3 or more, accepts only an IntA (the digits of the quotient) that
// contains a zero; accepts everything otherwise.
bool MiddleZeroRule(const RunContext& ctx, ZeroCards zero_cards);

// For a whole quotient, p being the digits of the dividend: with IntT = 1, or on cards with
// CardNo mod 8 below 4, p must not end in 0; on the other cards it must.
bool WholeQuotientRule(const RunContext& ctx, int64_t p);

// s is the number of places of the dividend as built less IntT, p its digits: s <= 1 wants no
// zero at the end of p, s = 2 exactly one, s = 3 at least two. The dividend so keeps IntT + 1
// places (fewer only for s = 3).
bool DividendPlaceRule(int32_t s, int64_t p);

// The fraction b / a (a a product of twos and fives) is in lowest terms, as the three cases of
// the rule state it.
bool CoprimeRule(int32_t a, int32_t b);

// 3, 7 or 9: Random(8) + 2 drawn until it is odd and not a multiple of 5.
int32_t DrawCommonFactor(RunContext& ctx);

// What a fraction below 1 (with a whole part of 0, 1 or 2 digits) is divided by, or divides.
enum class FractionQuotient {
  kZero,    // 0 : x
  kItself,  // x : 1
  kOne,     // x : x
};

// MakeFraction(0, places, Random(places) + 1), a whole part w of ExampleNo mod 3 digits, and
// the example of `quotient` on w + the fraction.
void DivideFractionFor(RunContext& ctx, int32_t places, FractionQuotient quotient);

}  // namespace dc
