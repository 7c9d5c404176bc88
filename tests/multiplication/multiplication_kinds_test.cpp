// One property test per multiplication kind: every level, cards 1..360 (every residue mod 3, 4,
// 6, 7, 8, 9, 10, 12 and 16) and every position, with fixed seeds. Each example must be exact
// (checked by the runner) and show what its kind promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "support/kind_case.h"
#include "support/sample.h"

namespace dc {
namespace {

using test::ExpectInRange;
using test::ForEachExample;
using test::Printed;
using test::Sample;
using test::Wide;

// The digits after the comma as a number: 0,0305 gives 305.
int64_t FractionDigits(const Printed& p) {
  // A whole number has an empty fraction and counts as 0; std::stoll reads the leading zeros as
  // part of a decimal value, so "0305" gives 305.
  return p.fraction.empty() ? 0 : std::stoll(p.fraction);
}

// Digits of the fraction without its leading zeros.
int FractionLength(const Printed& p) {
  // For 0,0305: 4 places minus 1 leading zero gives 3.
  return p.Places() - p.LeadingZeros();
}

// Divides out the base as long as it goes: 125 with base 5 runs 125, 25, 5, 1 and is true; 40 with
// base 2 stops at 5 and is false. 1 counts as a power (base to the 0), while 0 and negatives skip
// the loop and are false.
bool IsPowerOf(int64_t x, int64_t base) {
  while (x > 1 && x % base == 0) x /= base;
  return x == 1;
}

// 10, 100, 1000, ...: the exponent, or 0 when p is no such power.
int PowerOfTenExponent(const Printed& p) {
  // Requiring at least 10 makes 1 return 0, the same as a number that is no power; 1000 has 4
  // digits and gives 3.
  if (!p.IsWhole() || p.whole < 10 || !IsPowerOf(p.whole, 10)) return 0;
  return p.WholeDigits() - 1;
}

// 0,1, 0,01, ...: the exponent of 10^-k, or 0.
int NegativePowerOfTenExponent(const Printed& p) {
  // Only a single 1 in the last place passes: 0,001 has whole 0, 3 places and fraction digits 1,
  // so it gives 3; 0,011 gives 0.
  if (p.whole != 0 || p.Places() == 0 || FractionDigits(p) != 1) return 0;
  return p.Places();
}

// RandomDigits(n) of a whole part: n digits, the last not 0.
bool WholeOfDigits(const Printed& p, int digits) {
  // Digits 0 asks for a whole part of 0; otherwise 20 fails for 2 digits because it ends in 0.
  if (digits == 0) return p.whole == 0;
  return p.WholeDigits() == digits && p.whole % 10 != 0;
}

// --- Whole parts by the ten-row pattern ---

enum class WholeClass { kZero, kOneDigit, kTens, kTwoDigit, kOther };

// The checks run in order, so by the last test the tens are already taken and 11..99 here means
// two digits not ending in 0.
WholeClass ClassOf(int64_t whole) {
  if (whole == 0) return WholeClass::kZero;
  if (whole <= 9) return WholeClass::kOneDigit;
  if (whole <= 90 && whole % 10 == 0) return WholeClass::kTens;
  if (whole <= 99) return WholeClass::kTwoDigit;
  return WholeClass::kOther;
}

// x is taken mod 10 to pick the row, and either operand may hold either class: x = 16 gives row 6,
// one digit with two digits in either order.
void ExpectWholePartRow(const Sample& s, int x) {
  using enum WholeClass;
  static constexpr std::pair<WholeClass, WholeClass> kRows[10] = {
      {kZero, kTens},     {kZero, kZero},     {kOneDigit, kOneDigit}, {kTwoDigit, kTwoDigit},
      {kTens, kTens},     {kZero, kOneDigit}, {kOneDigit, kTwoDigit}, {kTwoDigit, kTens},
      {kZero, kTwoDigit}, {kOneDigit, kTens}};
  const auto [first, second] = kRows[x % 10];
  const WholeClass a = ClassOf(s.a.whole);
  const WholeClass b = ClassOf(s.b.whole);
  EXPECT_TRUE((a == first && b == second) || (a == second && b == first)) << s.Describe();
}

// --- Kinds 1 and 2, set 6 kind 1: a fraction times 0 or 1 ---

void ExpectZeroOrOneTimesFraction(const Sample& s, int places, int factor) {
  // One operand must print exactly as the factor, "0" or "1"; the other has `places` decimals and
  // a whole part of example mod 3 digits, so example 4 wants one digit and example 3 wants 0.
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) { return p.text == std::to_string(factor); },
      [&](const Printed& p) { return p.Places() == places && WholeOfDigits(p, s.example % 3); }))
      << s.Describe();
}

void CheckByZero(const Sample& s) {
  ExpectZeroOrOneTimesFraction(s, OddFirstPlaces(s), 0);
  // Multiplying by 0 must print as the bare "0", with no decimals.
  EXPECT_EQ(s.answer.text, "0") << s.Describe();
}

void CheckByOne(const Sample& s) {
  ExpectZeroOrOneTimesFraction(s, OddFirstPlaces(s), 1);
}

void CheckZeroOrOneByCard(const Sample& s) {
  // Cards 2 and 3 mod 4 add one place; even cards multiply by 1 and odd cards by 0. Card 6: 6 mod
  // 4 = 2 gives one place more, and the card is even, so the factor is 1.
  ExpectZeroOrOneTimesFraction(s, FixedPlaces(s) + (s.card % 4 >= 2 ? 1 : 0),
                               s.card % 2 == 0 ? 1 : 0);
}

// --- Kinds 3 and 4, set 6 kind 2, set 7 kind 7: a fraction times a whole number ---

bool WholeFactor(const Printed& p) {
  return p.IsWhole();
}

// r / 10^places with r a power of 2 or of 5.
bool ReciprocalFraction(const Printed& p, int places) {
  // The fraction digits read as a number must be a power of 2 or of 5: 0,125 gives 125 = 5^3 and
  // passes, 0,12 gives 12 and fails.
  const int64_t r = FractionDigits(p);
  return p.Places() == places && (IsPowerOf(r, 2) || IsPowerOf(r, 5));
}

void ExpectSmallFractionTimesWhole(const Sample& s, int places) {
  // Ranges over 1..places: with 3 places, example 5 gives 5 mod 3 + 1 = 3 significant digits.
  const int digits = s.example % places + 1;
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) {
        // FractionDigits not 1 refuses bare powers such as 0,01.
        return p.whole == 0 && p.Places() == places && FractionLength(p) == digits &&
               FractionDigits(p) != 1;
      },
      [&](const Printed& p) {
        // The whole factor has (card + kind) mod 3 + 1 digits, its last not 0, and is never 1.
        return p.IsWhole() && WholeOfDigits(p, (s.card + s.kind) % 3 + 1) && p.whole != 1;
      }))
      << s.Describe();
  EXPECT_TRUE(!s.answer.IsWhole() && s.answer.whole < 100) << s.Describe();
}

void ExpectReciprocal(const Sample& s, int places) {
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) { return p.whole == 0 && ReciprocalFraction(p, places); }, WholeFactor))
      << s.Describe();
  EXPECT_EQ(s.answer.text, "1") << s.Describe();
}

void ExpectReciprocalTimesWhole(const Sample& s, int places) {
  // With 2 places the scale is 100, so 300 is refused below while 250 passes.
  const int64_t scale = static_cast<int64_t>(test::WidePowerOfTen(places));
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) { return p.whole == 0 && ReciprocalFraction(p, places); },
      [&](const Printed& p) {
        // PowerOfTenExponent is 0 for 1 too, so this test alone does not refuse 1; the modulo by
        // the scale does, since 1 % 1 is 0 only at 0 places.
        return p.IsWhole() && p.whole < 10000 && PowerOfTenExponent(p) == 0 && p.whole % scale != 0;
      }))
      << s.Describe();
  EXPECT_TRUE(s.answer.IsWhole()) << s.Describe();
  ExpectInRange(s, "whole product", s.answer.whole, 2, 19);
}

void ExpectReciprocalWithWholePart(const Sample& s, int places) {
  // The whole operand is a when a prints without decimals, otherwise b; its size sets how large
  // the other operand's whole part may be.
  const Printed& whole = s.a.IsWhole() ? s.a : s.b;
  const int64_t most = whole.whole <= 10 ? 19 : 9;
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) {
        return ReciprocalFraction(p, places) && p.whole >= 1 && p.whole <= most;
      },
      [&](const Printed& p) {
        // From 4 to 999 and not 10 or 100, the ceiling of 1000 being checked by the answer below.
        return p.IsWhole() && p.whole >= 4 && p.whole < 1000 && PowerOfTenExponent(p) == 0;
      }))
      << s.Describe();
  // Below 1000; a product of exactly 1000 may pass by its binary value.
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole <= 1000) << s.Describe();
}

void ExpectMixedFractionTimesWhole(const Sample& s, int places) {
  // Same digit count as the small recipe; the whole parts below are never both two digits, since
  // example mod 3 cannot be 2 and 0 at once.
  const int digits = s.example % places + 1;
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) {
        return p.Places() == places && FractionLength(p) == digits &&
               WholeOfDigits(p, s.example % 3 == 2 ? 2 : 1);
      },
      [&](const Printed& p) {
        return p.IsWhole() && WholeOfDigits(p, s.example % 3 == 0 ? 2 : 1) && p.whole != 1;
      }))
      << s.Describe();
  EXPECT_TRUE(!s.answer.IsWhole() && s.answer.whole < 100) << s.Describe();
}

enum class Recipe { kSmall, kMixed, kReciprocal, kTimesWhole, kWithWholePart };

// Every recipe shares the places from EvenFirstPlaces; only the shape checked differs.
void ExpectRecipe(const Sample& s, Recipe recipe) {
  const int places = EvenFirstPlaces(s);
  switch (recipe) {
    case Recipe::kSmall:
      return ExpectSmallFractionTimesWhole(s, places);
    case Recipe::kMixed:
      return ExpectMixedFractionTimesWhole(s, places);
    case Recipe::kReciprocal:
      return ExpectReciprocal(s, places);
    case Recipe::kTimesWhole:
      return ExpectReciprocalTimesWhole(s, places);
    case Recipe::kWithWholePart:
      return ExpectReciprocalWithWholePart(s, places);
  }
}

void CheckBelowOneByWhole(const Sample& s) {
  using enum Recipe;
  // The cycle repeats every 8 cards: card 10 gives 10 mod 8 = 2, a reciprocal pair with the answer
  // 1.
  static constexpr Recipe kByCard[8] = {kSmall, kSmall, kReciprocal, kReciprocal,
                                        kSmall, kSmall, kTimesWhole, kTimesWhole};
  ExpectRecipe(s, kByCard[s.card % 8]);
}

void CheckAboveOneByWhole(const Sample& s) {
  // Cards 0 and 1 mod 4 take the reciprocal with a whole part, cards 2 and 3 the mixed fraction.
  ExpectRecipe(s, s.card % 4 <= 1 ? Recipe::kWithWholePart : Recipe::kMixed);
}

void CheckFractionTimesWholeCycle(const Sample& s) {
  using enum Recipe;
  // A 16-card cycle of all five recipes: card 20 gives 20 mod 16 = 4, kTimesWhole.
  static constexpr Recipe kByCard[16] = {
      kWithWholePart, kMixed, kSmall, kWithWholePart, kTimesWhole, kSmall, kMixed, kReciprocal,
      kWithWholePart, kMixed, kSmall, kWithWholePart, kReciprocal, kSmall, kMixed, kTimesWhole};
  ExpectRecipe(s, kByCard[s.card % 16]);
}

// --- Two fractions: kinds 5 to 8, set 6 kinds 3 and 4, set 7 kinds 8 and 9 ---

// The fraction of a factor: `places` decimals, `digits` of them after the leading zeros (0 for
// Random(8) + 2: one digit, at least 2); a zero inside when it is long and `zero_rule` holds.
struct FractionShape {
  int places;
  int digits;
  // Only checked once the fraction has at least 4 significant digits.
  bool zero_rule = false;
  // Refuses a fraction whose digits read 1, such as 0,01.
  bool not_one = false;
};

bool HasShape(const Printed& p, const FractionShape& shape) {
  if (p.Places() != shape.places) return false;
  const int64_t digits = FractionDigits(p);
  // Shape digits 0 accepts one significant digit of at least 2: 0,3 or 0,07, but not 0,1 or 0,34.
  if (shape.digits == 0) return FractionLength(p) == 1 && digits >= 2;
  if (FractionLength(p) != shape.digits) return false;
  if (shape.not_one && digits == 1) return false;
  // The search starts after the leading zeros, so 0,0102 (digits 102) would count its inner 0 but
  // not the one before it; 0,12345 fails the rule.
  return !(shape.zero_rule && shape.digits >= 4 &&
           p.fraction.find('0', static_cast<size_t>(p.LeadingZeros())) == std::string::npos);
}

void ExpectShapes(const Sample& s, const FractionShape& a, const FractionShape& b) {
  EXPECT_TRUE(s.EitherOrder([&](const Printed& p) { return HasShape(p, a); },
                            [&](const Printed& p) { return HasShape(p, b); }))
      << s.Describe();
}

void CheckTwoFractions(const Sample& s) {
  // card + kind picks the rows, so kinds sharing this check still differ on the same card.
  const int sum = s.card + s.kind;
  const int e = s.example;
  // Level 1 keeps these defaults: two one-place factors, each a single digit of at least 2.
  FractionShape a{1, 0};
  FractionShape b{1, 0};
  if (s.level == 2) {
    // The three-place row takes 1..3 digits, the others 1..2: with e = 4 the row for sum mod 4 = 2
    // gives 3 - 1 = 2.
    const int a_digits = sum % 4 == 2 ? 3 - e % 3 : 2 - e % 2;
    const FractionShape kSecond[4][2] = {{{2, a_digits, false, true}, {2, 0}},
                                         {{2, a_digits, false, true}, {1, 0}},
                                         {{3, a_digits, false, true}, {1, 0}},
                                         {{2, a_digits, false, true}, {2, 2}}};
    a = kSecond[sum % 4][0];
    b = kSecond[sum % 4][1];
  } else if (s.level == 3) {
    // The second operand's digit count grows with the position: e = 3 gives e / 7 + 1 = 1, e = 9
    // gives 2.
    const FractionShape kThird[6][2] = {{{3, 3 - e % 3, false, true}, {2, 2}},
                                        {{4, 4 - e % 4, true, true}, {1, 0}},
                                        {{4, 4 - e % 4, true, true}, {2, e / 7 + 1, false, true}},
                                        {{3, 3 - e % 3, false, true}, {2, 0}},
                                        {{3, 3 - e % 3, false, true}, {3, e / 7 + 1, false, true}},
                                        {{5, 5 - e % 5, true, true}, {1, 0}}};
    a = kThird[sum % 6][0];
    b = kThird[sum % 6][1];
  }
  ExpectShapes(s, a, b);
  // The last digits never multiply to a multiple of 10: every decimal place stays.
  EXPECT_EQ(s.answer.Places(), a.places + b.places) << s.Describe();
  // The whole parts follow the ten-row pattern of the same sum.
  ExpectWholePartRow(s, sum);
}

// The cancellation each row promises: places lost and whether a whole answer is allowed.
enum class ReducibleTest { kZero, kTwoZeros, kTwoZerosMaybeWhole, kPairFourTwentyFive, kParity };

struct ReducibleRow {
  FractionShape a;
  FractionShape b;
  ReducibleTest test;
};

// Level 1 has 3 rows and levels 2 and 3 have 6; any level other than 1 or 2 reads the third table,
// so row must fit the table of its level.
ReducibleRow ReducibleRowOf(int level, int row, int e) {
  using enum ReducibleTest;
  if (level == 1) {
    // Level 1, row 0, e = 3: a two-place fraction with 2 digits times one with 2 - 1 = 1 digit,
    // losing at least two of the 4 places.
    const ReducibleRow kFirst[3] = {{{2, 2}, {2, 2 - e % 2}, kTwoZeros},
                                    {{1, 0}, {1, 0}, kZero},
                                    {{1, 0}, {2, 2 - e % 2}, kZero}};
    return kFirst[row];
  }
  if (level == 2) {
    const ReducibleRow kSecond[6] = {{{4, 4 - e % 4}, {2, 2}, kTwoZerosMaybeWhole},
                                     {{3, 3 - e % 3}, {1, 0}, kZero},
                                     {{4, 4 - e % 4}, {1, 0}, kZero},
                                     {{3, 3 - e % 3}, {2, e / 7 + 1}, kZero},
                                     {{2, 2 - e % 2}, {2, e / 7 + 1}, kZero},
                                     {{3, 3 - e % 3}, {3, e / 7 + 2}, kTwoZerosMaybeWhole}};
    return kSecond[row];
  }
  const ReducibleRow kThird[6] = {{{5, 5 - e % 5, true}, {3, e / 7 + 2}, kPairFourTwentyFive},
                                  {{5, 5 - e % 5, true}, {2, 2}, kParity},
                                  {{6, 6 - e % 6, true}, {1, 0}, kParity},
                                  {{4, 4 - e % 4, true}, {4, e / 5 + 2}, kPairFourTwentyFive},
                                  {{6, 6 - e % 6, true}, {2, 2}, kPairFourTwentyFive},
                                  {{4, 4 - e % 4, true}, {3, e / 7 + 2}, kParity}};
  return kThird[row];
}

// The two divisors may fall on either factor: 0,04 and 0,25 scale to 4 and 25 and pass for (4,
// 25), as do 0,25 and 0,04.
bool Pair(Wide first, Wide second, int x, int y) {
  return (first % x == 0 && second % y == 0) || (first % y == 0 && second % x == 0);
}

void ExpectReducible(const Sample& s, int row, int whole_row) {
  const ReducibleRow r = ReducibleRowOf(s.level, row, s.example);
  ExpectShapes(s, r.a, r.b);
  ExpectWholePartRow(s, whole_row);
  // The row's places, not the printed ones; the shape check above has already tied them together.
  const int places = r.a.places + r.b.places;
  // Each operand as a whole number of its last places: 0,25 gives 25.
  const Wide a = s.a.ScaledWide(s.a.Places());
  const Wide b = s.b.ScaledWide(s.b.Places());
  switch (r.test) {
    case ReducibleTest::kZero:
      // At least one place cancels but some decimals stay: 2 + 1 places allows at most 2 in a
      // non-whole answer.
      EXPECT_TRUE(s.answer.Places() <= places - 1 && !s.answer.IsWhole()) << s.Describe();
      break;
    case ReducibleTest::kTwoZeros:
      EXPECT_TRUE(s.answer.Places() <= places - 2 && !s.answer.IsWhole()) << s.Describe();
      break;
    case ReducibleTest::kTwoZerosMaybeWhole:
      EXPECT_LE(s.answer.Places(), places - 2) << s.Describe();
      break;
    case ReducibleTest::kParity:
      // Odd positions ask for a 2 and a 5 and one lost place; even positions fall through to the
      // stronger 4 and 25 test with two lost places.
      if (s.example % 2 == 1) {
        EXPECT_TRUE(Pair(a, b, 2, 5) && s.answer.Places() <= places - 1) << s.Describe();
        break;
      }
      [[fallthrough]];
    case ReducibleTest::kPairFourTwentyFive:
      EXPECT_TRUE(Pair(a, b, 4, 25) && s.answer.Places() <= places - 2) << s.Describe();
      break;
  }
}

void CheckReducible(const Sample& s) {
  const int sum = s.card + s.kind;
  // Level 1 cycles through 3 rows and the others through 6, while the whole parts use the full
  // sum.
  ExpectReducible(s, s.level == 1 ? sum % 3 : sum % 6, sum);
}

// --- Whole products: kind 9, set 6 kind 5, set 7 kind 9 ---

void ExpectIntegerProduct(const Sample& s, int x) {
  static constexpr std::pair<int, int> kFirst[3] = {{2, 2}, {1, 1}, {1, 2}};
  static constexpr std::pair<int, int> kSecond[7] = {{4, 4}, {1, 4}, {3, 3}, {2, 4},
                                                     {2, 3}, {3, 4}, {1, 3}};
  static constexpr std::pair<int, int> kThird[9] = {{1, 5}, {1, 6}, {5, 5}, {2, 6}, {4, 5},
                                                    {3, 6}, {3, 5}, {4, 6}, {2, 5}};
  // The place counts are compared smaller first, so operands with 3 and 1 places match the entry
  // (1, 3).
  const std::pair<int, int> places = std::minmax(s.a.Places(), s.b.Places());
  // Level 3 widens the row x mod 9 = 2, whose entry is (5, 5), to also allow (5, 6).
  if (s.level == 3 && x % 9 == 2) {
    EXPECT_TRUE(places == std::pair(5, 5) || places == std::pair(5, 6)) << s.Describe();
  } else {
    const auto expected = s.level == 1   ? kFirst[x % 3]
                          : s.level == 2 ? kSecond[x % 7]
                                         : kThird[x % 9];
    EXPECT_EQ(places, expected) << s.Describe();
  }
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole >= 1) << s.Describe();
  // Card 13 gives 13 mod 12 + 1 = 2, so position 2 of card 13 must have the answer 1.
  if (s.card % 12 + 1 == s.example) {
    EXPECT_EQ(s.answer.text, "1") << s.Describe();
  }
}

void CheckWholeProduct(const Sample& s) {
  ExpectIntegerProduct(s, s.card + s.kind);
}

void CheckReducibleOrWholeProduct(const Sample& s) {
  static constexpr int kFirstLevelRow[4] = {0, -1, 1, 2};
  static constexpr int kUpperLevelRow[8] = {0, -1, 1, 2, 3, -1, 4, 5};
  // -1 marks the cards that give a whole product instead, keyed by card + example rather than card
  // + kind: on level 2, card 13 gives 13 mod 8 = 5, so -1.
  const int row = s.level == 1 ? kFirstLevelRow[s.card % 4] : kUpperLevelRow[s.card % 8];
  if (row < 0) return ExpectIntegerProduct(s, s.card + s.example);
  ExpectReducible(s, row, s.card + s.kind);
}

// --- Powers of ten: kinds 10 to 12, set 6 kind 6 ---

void ExpectNegativePower(const Sample& s, int q) {
  const int p = FixedPlaces(s);
  const int e = s.example;
  const int ce = s.card + e;
  // The lower bound is raised to 1 so that a number which is no power of ten, exponent 0, never
  // passes as one.
  const auto power = [](int lowest, int highest) {
    return [=](const Printed& p) {
      const int k = NegativePowerOfTenExponent(p);
      return k >= std::max(lowest, 1) && k <= highest;
    };
  };
  if (q == 0 || q == 2) {
    // i ranges over 1..p: p = 3 and e = 4 give i = 2, so the power is 10^-1 or 10^-2.
    const int i = p - e % p;
    const auto number = [&](const Printed& n) {
      // The number has exactly i places with no leading zero after the comma.
      if (n.Places() != i || n.LeadingZeros() != 0) return false;
      if (q == 2) return n.whole == 0;
      // Level 1 wants 3 - e mod 3 whole digits, which is 0 when e mod 3 = 0.
      if (s.level == 1) return WholeOfDigits(n, 3 - e % 3);
      return n.whole >= 1 && n.WholeDigits() <= 3 && n.whole % 10 != 0;
    };
    EXPECT_TRUE(s.EitherOrder(power(p - i, p - i + 1), number)) << s.Describe();
    return;
  }
  if (q == 1) {
    // ce mod 6 of 0..2 adds one to the exponent; the other operand is a whole number other than 1.
    const int k = ce % 6 <= 2 ? p + 1 : p;
    EXPECT_TRUE(s.EitherOrder(power(k, k), [&](const Printed& n) {
      return n.IsWhole() && WholeOfDigits(n, 3 - e % 3) && n.whole != 1;
    })) << s.Describe();
    return;
  }
  // Any other q: ce = 5 gives k = p (5 mod 8 > 3), unit 10 (5 mod 4 = 1) and, ce being odd, a
  // multiple like 70 with 7 in 2..9.
  const int k = ce % 8 <= 3 ? p + 1 : p;
  const int64_t unit = ce % 4 <= 1 ? 10 : 100;
  EXPECT_TRUE(s.EitherOrder(power(k, k), [&](const Printed& n) {
    if (!n.IsWhole() || n.whole % unit != 0) return false;
    const int64_t w = n.whole / unit;
    return ce % 2 == 0 ? w >= 11 && w <= 99 && w % 10 != 0 : w >= 2 && w <= 9;
  })) << s.Describe();
}

void CheckNegativePower(const Sample& s) {
  // q is card mod 4.
  ExpectNegativePower(s, s.card % 4);
}

// The fraction times 10^k: `fraction` holds for the fraction (its whole part aside) and
// `exponent` for k.
template <typename F, typename K>
void ExpectFractionTimesPower(const Sample& s, bool whole_part, F fraction, K exponent) {
  EXPECT_TRUE(s.EitherOrder(
      [&](const Printed& p) {
        // With a whole part it must have one or two digits, the last not 0; without, it must be 0.
        const bool whole_ok =
            whole_part ? WholeOfDigits(p, 1) || WholeOfDigits(p, 2) : p.whole == 0;
        return whole_ok && fraction(p);
      },
      [&](const Printed& p) { return exponent(PowerOfTenExponent(p)); }))
      << s.Describe();
}

void ExpectPositivePower(const Sample& s, int z, bool whole_part) {
  const int e = s.example;
  if (s.level == 1) {
    // Rows 1 and 3: g / N with N = 10 (E mod 3 = 1) or 100.
    const int n = e % 3 == 1 ? 1 : 2;
    const auto g_over_n = [&](const Printed& p) {
      if (p.Places() != n) return false;
      // When e mod 3 = 0 the fraction has no leading zero, such as 0,47; otherwise one significant
      // digit of at least 2, such as 0,3 or 0,05.
      return e % 3 == 0 ? p.LeadingZeros() == 0 : FractionLength(p) == 1 && FractionDigits(p) >= 2;
    };
    switch (z) {
      case 0:
        // A two-place fraction without a leading zero, such as 0,47, times 10.
        return ExpectFractionTimesPower(
            s, whole_part,
            [](const Printed& p) { return p.Places() == 2 && p.LeadingZeros() == 0; },
            [](int k) { return k == 1; });
      case 2:
        // 0,0d with d at least 2, such as 0,05, times 10.
        return ExpectFractionTimesPower(
            s, whole_part,
            [](const Printed& p) {
              return p.Places() == 2 && p.LeadingZeros() == 1 && FractionDigits(p) >= 2;
            },
            [](int k) { return k == 1; });
      case 1:
        return ExpectFractionTimesPower(s, whole_part, g_over_n, [&](int k) { return k == n; });
      default:
        return ExpectFractionTimesPower(s, whole_part, g_over_n,
                                        [&](int k) { return k == n + 1 || k == n + 2; });
    }
  }
  // Level 2 gives 3 places and level 3 gives 5, one more on odd positions: level 2, e = 3 gives 4.
  const int p = (s.level == 2 ? 3 : 5) + (e % 2 == 1 ? 1 : 0);
  // The fraction is whichever operand is not a power of ten; when a is one, b is taken.
  const Printed& fraction = PowerOfTenExponent(s.a) != 0 ? s.b : s.a;
  const int d = FractionLength(fraction);
  const auto digits_in = [&](int lowest, int highest) {
    return [=](const Printed& f) {
      return f.Places() == p && FractionLength(f) >= lowest && FractionLength(f) <= highest &&
             FractionDigits(f) != 1;
    };
  };
  switch (z) {
    case 0:
      // With p = 3: 0,047 times 10^4 = 470, a whole ending in 0.
      ExpectFractionTimesPower(s, whole_part, digits_in(1, p - 1),
                               [&](int k) { return k == p + 1 || k == p + 2; });
      break;
    case 1:
      // The exponent cannot exceed the leading zeros, so the product stays below 1: 0,047 has d =
      // 2, k at most 1, giving 0,47.
      ExpectFractionTimesPower(s, whole_part, digits_in(1, p - 1),
                               [&](int k) { return k >= 1 && k <= p - d; });
      break;
    case 2:
      // The exponent equals the places, so the decimals vanish: 0,047 times 1000 = 47.
      ExpectFractionTimesPower(s, whole_part, digits_in(1, p - 1), [&](int k) { return k == p; });
      break;
    default:
      // The fraction alone times the power is above 1 and keeps decimals.
      ExpectFractionTimesPower(s, whole_part, digits_in(2, p), [&](int k) {
        return k >= 1 && k <= p - 1 && k > p - d && !s.answer.IsWhole();
      });
      break;
  }
}

// Without a whole part the product tells the rows apart.
enum class ProductShape { kBelowOne, kWhole, kWholeEndingInZero, kWholeNotEndingInZero, kAboveOne };

void CheckPositivePower(const Sample& s) {
  // Kind 12 carries a whole part, which hides the product's shape, so only the factors are checked
  // for it.
  const int z = (s.card + s.kind) % 4;
  ExpectPositivePower(s, z, s.kind == 12);
  if (s.kind == 12) return;
  using enum ProductShape;
  static constexpr ProductShape kFirstLevel[4] = {kAboveOne, kWhole, kBelowOne, kWholeEndingInZero};
  static constexpr ProductShape kUpperLevels[4] = {kWholeEndingInZero, kBelowOne,
                                                   kWholeNotEndingInZero, kAboveOne};
  const Printed& answer = s.answer;
  switch (s.level == 1 ? kFirstLevel[z] : kUpperLevels[z]) {
    case kBelowOne:
      // A zero answer fails too: it must be a positive fraction below 1.
      EXPECT_TRUE(answer.whole == 0 && !answer.IsWhole()) << s.Describe();
      break;
    case kWhole:
      EXPECT_TRUE(answer.IsWhole()) << s.Describe();
      break;
    case kWholeEndingInZero:
      EXPECT_TRUE(answer.IsWhole() && answer.whole % 10 == 0) << s.Describe();
      break;
    case kWholeNotEndingInZero:
      EXPECT_TRUE(answer.IsWhole() && answer.whole % 10 != 0) << s.Describe();
      break;
    case kAboveOne:
      EXPECT_TRUE(answer.whole >= 1 && !answer.IsWhole()) << s.Describe();
      break;
  }
}

void CheckPowerOfTen(const Sample& s) {
  // Odd cards only reach the odd entries, so q is 1, 2, 3 or 2 for card mod 8 = 1, 3, 5 or 7; card
  // 5 gives q 3.
  if (s.card % 2 == 1) {
    static constexpr int kNegativeCase[8] = {0, 1, 0, 2, 0, 3, 0, 2};
    return ExpectNegativePower(s, kNegativeCase[s.card % 8]);
  }
  // Even cards give z = card mod 8 / 2, so 0..3, and odd positions carry a whole part.
  ExpectPositivePower(s, s.card % 8 / 2, s.example % 2 == 1);
}

class MultiplicationKind : public test::KindTest {};

TEST_P(MultiplicationKind, KeepsItsPromisesOnEveryCardPositionAndLevel) {
  CheckEveryExample();
}

// Each case gives a name, the action set, the kind and its check; one check may serve several
// kinds because its rows read card + kind.
INSTANTIATE_TEST_SUITE_P(
    AllMultiplicationKinds, MultiplicationKind,
    ::testing::Values(
        test::KindCase{"Set4Kind1ByZero", 4, 1, CheckByZero},
        test::KindCase{"Set4Kind2ByOne", 4, 2, CheckByOne},
        test::KindCase{"Set4Kind3BelowOneByWhole", 4, 3, CheckBelowOneByWhole},
        test::KindCase{"Set4Kind4AboveOneByWhole", 4, 4, CheckAboveOneByWhole},
        test::KindCase{"Set4Kind5TwoFractions", 4, 5, CheckTwoFractions},
        test::KindCase{"Set4Kind6TwoFractions", 4, 6, CheckTwoFractions},
        test::KindCase{"Set4Kind7Reducible", 4, 7, CheckReducible},
        test::KindCase{"Set4Kind8Reducible", 4, 8, CheckReducible},
        test::KindCase{"Set4Kind9WholeProduct", 4, 9, CheckWholeProduct},
        test::KindCase{"Set4Kind10NegativePower", 4, 10, CheckNegativePower},
        test::KindCase{"Set4Kind11PositivePower", 4, 11, CheckPositivePower},
        test::KindCase{"Set4Kind12PositivePowerWithWholePart", 4, 12, CheckPositivePower},
        test::KindCase{"Set6Kind1ZeroOrOne", 6, 1, CheckZeroOrOneByCard},
        test::KindCase{"Set6Kind2FractionTimesWhole", 6, 2, CheckFractionTimesWholeCycle},
        test::KindCase{"Set6Kind3TwoFractions", 6, 3, CheckTwoFractions},
        test::KindCase{"Set6Kind4Reducible", 6, 4, CheckReducible},
        test::KindCase{"Set6Kind5WholeProduct", 6, 5, CheckWholeProduct},
        test::KindCase{"Set6Kind6PowerOfTen", 6, 6, CheckPowerOfTen},
        test::KindCase{"Set7Kind7FractionTimesWhole", 7, 7, CheckFractionTimesWholeCycle},
        test::KindCase{"Set7Kind8TwoFractions", 7, 8, CheckTwoFractions},
        test::KindCase{"Set7Kind9ReducibleOrWholeProduct", 7, 9, CheckReducibleOrWholeProduct}),
    test::KindCaseName);

}  // namespace
}  // namespace dc
