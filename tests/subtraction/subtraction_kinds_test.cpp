// One property test per subtraction kind: every level, cards 1..360 (every residue mod 3, 4, 5,
// 6, 8, 12, 15 and 24 of the card and of the card-kind sum) and every position, with fixed seeds.
// Each example must be exact (checked by the runner) and show what its kind promises.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "generators/subtraction/subtraction_blocks.h"
#include "subtraction/subtraction_expectations.h"
#include "support/kind_case.h"
#include "support/sample.h"

namespace dc {
namespace {

using test::AheadByMargin;
using test::Borrows;
using test::ExpectedWholePair;
using test::ExpectInRange;
using test::ForEachExample;
using test::PlacesFor;
using test::Pow10;
using test::Printed;
using test::Sample;
using test::WholeRange;

// Counts the characters of the decimal text, e.g. 1230 gives 4. Callers pass non-negative values.
int DigitsOf(int64_t x) {
  return static_cast<int>(std::to_string(x).size());
}

// Exactly `places` decimals, the first and the last not zero.
bool FullFraction(const Printed& p, int places) {
  return p.Places() == places && p.LeadingZeros() == 0;
}

// The card-kind sum.
int Sum(const Sample& s) {
  // Used as n, which picks both the whole-pair pattern and, through its parity, the number of
  // places. e.g. card 6 of kind 5 gives 11.
  return s.card + s.kind;
}

// 0.01, 0.001, 0.00001 by level, as a number of places.
int MarginPlaces(int level) {
  // Level 1 gives 2, level 2 gives 3, any other level 5.
  return level == 1 ? 2 : level == 2 ? 3 : 5;
}

// Both conditions are judged on the printed fractions: the borrow outcome must match, and without
// a borrow the minuend must also lead by the margin.
void ExpectBorrow(const Sample& s, bool borrow, int margin_places) {
  EXPECT_EQ(Borrows(s.a, s.b), borrow) << s.Describe();
  if (!borrow) {
    EXPECT_TRUE(AheadByMargin(s.a, s.b, margin_places)) << s.Describe();
  }
}

// The pattern is chosen by n, not by the card, so callers can pass a derived n such as (Sum + 1) /
// 2.
void ExpectWholePair(const Sample& s, int n) {
  EXPECT_TRUE(ExpectedWholePair(s.level, n, s.example).Fits(s.a.whole, s.b.whole))
      << s.Describe() << " (whole pair of " << n << ")";
}

// --- Zero subtracted, whole results, a fraction taken from a whole number ---

// A fraction of `places` on a whole part of one digit (odd positions) or two (even) on level 1,
// of position mod 3 digits (3 for 0) on levels 2 and 3.
void ExpectFractionOnWholeByPosition(const Sample& s, int places) {
  // e.g. level 2 position 5 gives 5 % 3 = 2 digits, and position 6 gives 3.
  const int digits =
      s.level == 1 ? (s.example % 2 == 1 ? 1 : 2) : (s.example % 3 == 0 ? 3 : s.example % 3);
  EXPECT_TRUE(FullFraction(s.a, places) && s.a.whole >= 1 && s.a.WholeDigits() == digits)
      << s.Describe();
}

void CheckZeroFromFraction(const Sample& s) {
  // The places follow the parity of card + kind. Subtracting "0" must leave the answer printed
  // exactly as the minuend.
  ExpectFractionOnWholeByPosition(s, PlacesFor(s.level, Sum(s) % 2 == 1));
  EXPECT_TRUE(s.b.text == "0" && s.answer.text == s.a.text) << s.Describe();
}

// Both operands carry the same fraction; the result is a whole number not ending in 0.
void ExpectWholeResultNotMultipleOfTen(const Sample& s, int n, int places) {
  EXPECT_TRUE(FullFraction(s.a, places) && s.b.fraction == s.a.fraction) << s.Describe();
  // The shared fractions cancel, so the answer is whole. It must not end in 0, which keeps this
  // kind apart from kind 3.
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole % 10 != 0) << s.Describe();
  ExpectWholePair(s, n);
}

void CheckWholeResultNotMultipleOfTen(const Sample& s) {
  ExpectWholeResultNotMultipleOfTen(s, Sum(s), PlacesFor(s.level, Sum(s) % 2 == 1));
}

// kByPosition ties the subtrahend's whole digits to position % 3 + 1. kDrawn allows any of 1 to 3
// digits.
enum class Rest { kByPosition, kDrawn };

// Both operands carry the same fraction; the result is tens (levels 1 and 2, minuend below 100),
// or on level 3 hundreds, tens or ten times a two-digit number by tens_selector mod 3 (minuend
// below 1000, subtrahend of position mod 3 + 1 digits or of 1 to 3 digits).
void ExpectWholeResultMultipleOfTen(const Sample& s, bool one_digit_rest, int tens_selector,
                                    Rest rest, int places) {
  EXPECT_TRUE(FullFraction(s.a, places) && s.b.fraction == s.a.fraction) << s.Describe();
  const int64_t result = s.answer.whole;
  EXPECT_TRUE(s.answer.IsWhole() && result % 10 == 0) << s.Describe();
  EXPECT_GE(s.b.whole, 1) << s.Describe();
  // Levels 1 and 2 allow only a difference of 10..90 with the minuend below 100. The subtrahend's
  // whole part has one digit when one_digit_rest is set and two otherwise.
  if (s.level != 3) {
    EXPECT_LT(s.a.whole, 100) << s.Describe();
    ExpectInRange(s, "difference in tens", result, 10, 90);
    EXPECT_EQ(s.b.WholeDigits(), one_digit_rest ? 1 : 2) << s.Describe();
    return;
  }
  // e.g. selector 7 gives 7 % 3 = 1, a difference in tens. Residue 0 gives whole hundreds, and
  // residue 2 gives tens that are not hundreds, 110..990.
  switch (tens_selector % 3) {
    case 0:
      EXPECT_EQ(result % 100, 0) << s.Describe();
      ExpectInRange(s, "difference in hundreds", result, 100, 900);
      break;
    case 1:
      ExpectInRange(s, "difference in tens", result, 10, 90);
      break;
    default:
      EXPECT_NE(result % 100, 0) << s.Describe();
      ExpectInRange(s, "difference of two-digit tens", result, 110, 990);
      break;
  }
  const int digits = s.b.WholeDigits();
  if (rest == Rest::kByPosition) {
    // e.g. position 5 gives 5 % 3 + 1 = 3 digits.
    EXPECT_EQ(digits, s.example % 3 + 1) << s.Describe();
  } else {
    EXPECT_TRUE(digits >= 1 && digits <= 3) << s.Describe();
  }
  // A subtrahend ending in 0 would make a difference in tens trivial.
  EXPECT_TRUE(s.b.whole % 10 != 0 && s.a.whole < 1000) << s.Describe();
}

void CheckWholeResultMultipleOfTen(const Sample& s) {
  // Cards with card % 4 of 0 or 1 get a one-digit rest, and the card itself selects hundreds, tens
  // or two-digit tens.
  ExpectWholeResultMultipleOfTen(s, s.card % 4 < 2, s.card, Rest::kByPosition,
                                 PlacesFor(s.level, Sum(s) % 2 == 1));
}

// A whole minuend; the answer has the subtrahend's places and is below IntA - IntB.
void ExpectFractionFromWhole(const Sample& s, int n, int places) {
  EXPECT_TRUE(s.a.IsWhole() && FullFraction(s.b, places)) << s.Describe();
  // Taking a fraction from a whole number borrows one unit, e.g. 12 - 7,35 = 4,65 with 4 = 12 - 7
  // - 1.
  EXPECT_TRUE(s.answer.Places() == places && s.answer.whole == s.a.whole - s.b.whole - 1)
      << s.Describe();
  ExpectWholePair(s, n);
}

void CheckFractionFromWhole(const Sample& s) {
  ExpectFractionFromWhole(s, Sum(s), PlacesFor(s.level, Sum(s) % 2 == 1));
}

// --- Different numbers of places ---

enum class Longer { kMinuend, kSubtrahend };

// 2 and 1 places on level 1; on levels 2 and 3 the level's count by the parity of s for the longer
// operand and position mod (that - 1) + 1 for the shorter; the borrow as wanted, margin 0.01.
void ExpectMorePlaces(const Sample& s, Longer longer, bool borrow) {
  const int n = Sum(s);
  int long_places = 2;
  int short_places = 1;
  if (s.level != 1) {
    long_places = PlacesFor(s.level, n % 2 == 1);
    // e.g. long 3 at position 4 gives 4 % 2 + 1 = 1 place; long 6 gives short places 1..5 by
    // position mod 5.
    short_places = s.example % (long_places - 1) + 1;
  }
  const bool minuend_longer = longer == Longer::kMinuend;
  const Printed& long_one = minuend_longer ? s.a : s.b;
  const Printed& short_one = minuend_longer ? s.b : s.a;
  EXPECT_TRUE(FullFraction(long_one, long_places) && FullFraction(short_one, short_places))
      << s.Describe();
  // The margin is 0,01 on every level here, unlike the equal-place kinds.
  ExpectBorrow(s, borrow, 2);
  ExpectWholePair(s, n);
}

void CheckMorePlacesInMinuend(const Sample& s) {
  // Level 1 borrows on odd cards, other levels on cards with card % 4 of 2 or 3.
  ExpectMorePlaces(s, Longer::kMinuend, s.level == 1 ? s.card % 2 == 1 : s.card % 4 >= 2);
}

void CheckMorePlacesInSubtrahend(const Sample& s) {
  // The rules are mirrored from kind 5: even cards on level 1, card % 4 below 2 elsewhere.
  ExpectMorePlaces(s, Longer::kSubtrahend, s.level == 1 ? s.card % 2 == 0 : s.card % 4 < 2);
}

// --- Equal places ---

// Both operands with `places` decimals (the subtrahend's first not zero), the answer with
// result_places, the borrow as wanted.
void ExpectSamePlaces(const Sample& s, int places, int result_places, bool borrow,
                      int margin_places) {
  // Only the subtrahend must start with a non-zero decimal. The minuend may start with 0 when the
  // result drops places.
  EXPECT_TRUE(s.a.Places() == places && FullFraction(s.b, places)) << s.Describe();
  if (result_places == places) {
    EXPECT_EQ(s.a.LeadingZeros(), 0) << s.Describe();
  }
  EXPECT_EQ(s.answer.Places(), result_places) << s.Describe();
  ExpectBorrow(s, borrow, margin_places);
  ExpectWholePair(s, Sum(s));
}

void CheckEqualPlaces(const Sample& s) {
  const int places = PlacesFor(s.level, Sum(s) % 2 == 1);
  // Here a borrow is wanted for card % 4 of 2 or 3, the opposite half from CheckShorterResult, and
  // the margin grows with the level.
  ExpectSamePlaces(s, places, places, s.card % 4 >= 2, MarginPlaces(s.level));
}

struct PlacesPair {
  int places;
  int result_places;
};

// Result places never reach the operands' places. e.g. level 3 with an even count at position 7
// gives 6 places and 7 % 5 + 1 = 3 result places.
PlacesPair ShorterPlaces(int level, int example, bool odd_count) {
  if (level == 1) return {2, 1};
  if (level == 2)
    return odd_count ? PlacesPair{3, example % 2 + 1} : PlacesPair{4, example % 3 + 1};
  return odd_count ? PlacesPair{5, example % 4 + 1} : PlacesPair{6, example % 5 + 1};
}

void CheckShorterResult(const Sample& s) {
  const PlacesPair pair = ShorterPlaces(s.level, s.example, Sum(s) % 2 == 1);
  // A borrow is wanted for card % 4 below 2.
  ExpectSamePlaces(s, pair.places, pair.result_places, s.card % 4 < 2, MarginPlaces(s.level));
}

// --- Operands of the same length ---

enum class Round { kMinuend, kSubtrahend, kNone };

// Which operand is a `digits`-digit number followed by `zeros` zeros (before scaling), the range
// of the scaled difference, and whether the other operand ends in a non-zero digit. Without a
// round operand the subtrahend has `digits` digits.
struct SameLengthRow {
  Round round;
  int digits;
  int zeros;
  // The range of the difference once both operands are scaled to the row's places.
  IntRange difference;
  // When false, the non-round operand may end in 0.
  bool other_ends_non_zero;
};

constexpr IntRange kOneDigit{1, 9};
constexpr IntRange kTwoDigits{10, 99};
constexpr IntRange kThreeDigits{100, 999};
constexpr IntRange kFourDigits{1000, 9999};

SameLengthRow ExpectedSameLengthRow(int level, int card, int e) {
  // On every level the row is chosen by card % 6.
  const int r = card % 6;
  if (level == 1) {
    static constexpr SameLengthRow kRows[6] = {
        {Round::kSubtrahend, 2, 1, kOneDigit, true}, {Round::kNone, 4, 0, kOneDigit, true},
        {Round::kMinuend, 2, 1, kOneDigit, true},    {Round::kSubtrahend, 3, 1, kOneDigit, true},
        {Round::kNone, 3, 0, kOneDigit, true},       {Round::kMinuend, 3, 1, kOneDigit, true}};
    return kRows[r];
  }
  if (level == 2) {
    // The round operand's digits and zeros cycle with position mod 4. The difference has one digit
    // before position 7 and two from then on.
    const int m = e % 4;
    const IntRange small = e < 7 ? kOneDigit : kTwoDigits;
    // (digits, zeros) by m from 0, for rows 1, 3, 4 and 0.
    static constexpr int kRound[6][4][2] = {
        {{2, 2}, {4, 1}, {3, 2}, {3, 1}}, {{4, 2}, {4, 1}, {3, 2}, {5, 1}}, {},
        {{3, 2}, {5, 1}, {4, 2}, {4, 1}}, {{3, 2}, {3, 1}, {2, 2}, {4, 1}}, {}};
    const int digits = kRound[r][m][0];
    const int zeros = kRound[r][m][1];
    switch (r) {
      case 1:
      case 4:
        // Rows 1 and 4 make the minuend round and rows 3 and 0 the subtrahend. Only the
        // minuend-round rows also require the subtrahend to end in a non-zero digit.
        return {Round::kMinuend, digits, zeros, small, true};
      case 3:
      case 0:
        return {Round::kSubtrahend, digits, zeros, small, false};
      case 2:
        // The subtrahend has 4 digits at odd positions and 5 at even ones. m below 2 gives a
        // one-digit difference, otherwise two digits.
        return {Round::kNone, e % 2 == 1 ? 4 : 5, 0, m < 2 ? kOneDigit : kTwoDigits, true};
      default: {
        // k = position % 3 + 1 digits of difference, e.g. position 4 gives k = 2 and a difference
        // of 10..99.
        const int k = e % 3 + 1;
        return {Round::kNone,
                e % 2 == 1 ? 5 : 6,
                0,
                {static_cast<int32_t>(Pow10(k - 1)), static_cast<int32_t>(Pow10(k) - 1)},
                true};
      }
    }
  }
  // q counts blocks of four positions, 0..2 for positions 1..12, and adds one digit per block. m
  // adds one zero per step and takes one digit away.
  const int q = (e - 1) / 4;
  const int m = e % 4;
  // e.g. position 5: q = 1 and m = 1, so row 1 wants a minuend of 6 digits followed by 2 zeros,
  // with a difference of 100..999.
  const IntRange big = e < 5 ? kTwoDigits : e < 9 ? kThreeDigits : kFourDigits;
  const IntRange step = e < 4    ? kOneDigit
                        : e < 7  ? kTwoDigits
                        : e < 10 ? kThreeDigits
                                 : kFourDigits;
  switch (r) {
    case 1:
      return {Round::kMinuend, q + 6 - m, m + 1, big, true};
    case 2:
      // Non-round rows: the subtrahend has 8 - e % 3 digits in row 2 and one more in row 5, and
      // the difference grows a digit every three positions.
      return {Round::kNone, 8 - e % 3, 0, step, true};
    case 3:
      return {Round::kSubtrahend, q + 6 - m, m + 1, big, true};
    case 4:
      return {Round::kMinuend, q + 5 - m, m + 1, big, true};
    case 5:
      return {Round::kNone, 9 - e % 3, 0, step, true};
    default:
      return {Round::kSubtrahend, q + 5 - m, m + 1, big, true};
  }
}

void CheckEqualLengthOperands(const Sample& s) {
  const SameLengthRow row = ExpectedSameLengthRow(s.level, s.card, s.example);
  // Level 1 always scales to 2 places. Levels 2 and 3 use the places that the parity of card +
  // kind picks.
  const int scale = s.level == 1 ? 2 : PlacesFor(s.level, Sum(s) % 2 == 1);
  // ASSERT stops the check before Scaled is asked for fewer places than an operand prints.
  ASSERT_TRUE(s.a.Places() <= scale && s.b.Places() <= scale) << s.Describe();
  const int64_t a = s.a.Scaled(scale);
  const int64_t b = s.b.Scaled(scale);
  EXPECT_TRUE(a - b >= row.difference.lowest && a - b <= row.difference.highest) << s.Describe();
  const int64_t round = row.round == Round::kMinuend ? a : b;
  const int64_t other = row.round == Round::kMinuend ? b : a;
  if (row.round != Round::kNone) {
    // Dividing off the zeros leaves the leading digits. e.g. 4560 with one zero leaves 456, and a
    // non-zero last digit proves there was exactly that many zeros.
    const int64_t digits = round / Pow10(row.zeros);
    EXPECT_TRUE(round % Pow10(row.zeros) == 0 && DigitsOf(digits) == row.digits && digits % 10 != 0)
        << s.Describe();
  } else {
    // With no round operand the subtrahend itself must have the row's digit count and end in a
    // non-zero digit.
    EXPECT_TRUE(DigitsOf(b) == row.digits && b % 10 != 0) << s.Describe();
  }
  if (row.other_ends_non_zero) {
    EXPECT_NE(other % 10, 0) << s.Describe();
  }
}

// Base (scaled to 2, 3/4 or 5/6 places) ends in zeros; the other operand has all those places.
void ExpectSameLengthPair(const Sample& s, int n, bool subtracting) {
  const int scale = s.level == 1 ? 2 : PlacesFor(s.level, n % 2 == 1);
  const Printed& base = subtracting ? s.a : s.b;
  const Printed& other = subtracting ? s.b : s.a;
  // Base prints fewer places than the scale, so once scaled it ends in zeros.
  EXPECT_TRUE(other.Places() == scale && base.Places() < scale) << s.Describe();
  // Same length means the scaled operands differ by at most one digit, and the difference stays
  // below one whole.
  EXPECT_TRUE(s.answer.whole == 0 &&
              std::abs(DigitsOf(s.a.Scaled(scale)) - DigitsOf(s.b.Scaled(scale))) <= 1)
      << s.Describe();
}

// --- Small whole parts, a whole number taken from a fraction, a zero result ---

void CheckMorePlacesInSubtrahendSmallWholes(const Sample& s) {
  const int n = Sum(s);
  if (s.level != 3) {
    int b_places = 2;
    int a_places = 1;
    // Level 1 borrows on odd cards and uses the teen pattern for card % 4 of 0 or 3. Level 2 takes
    // both choices from n instead of the card.
    bool borrow = s.card % 2 == 1;
    bool teens = s.card % 4 == 0 || s.card % 4 == 3;
    if (s.level == 2) {
      b_places = n % 2 == 1 ? 3 : 4;
      a_places = n % 2 == 1 ? 2 : 3;
      borrow = n % 4 == 1 || n % 4 == 2;
      const int v = n % 8;
      // Of the eight residues of n, 2, 4, 5 and 7 give a teen minuend and the rest a two-digit
      // minuend.
      teens = v == 2 || v == 4 || v == 5 || v == 7;
    }
    EXPECT_TRUE(FullFraction(s.b, b_places) && FullFraction(s.a, a_places)) << s.Describe();
    ExpectBorrow(s, borrow, 2);
    EXPECT_TRUE((teens ? test::kTeenRange : test::kTwoDigitRange).Fits(s.a.whole, s.b.whole))
        << s.Describe();
    return;
  }
  // Level 3 chooses by n % 6. e.g. n = 9 gives w = 3: the pair follows the position's row, the
  // subtrahend has 5 places since n is odd, and the minuend kMinuendPlaces[3] = 4.
  const int w = n % 6;
  const bool odd_position = s.example % 2 == 1;
  WholeRange range{};
  if (w == 1 || w == 2) {
    range = odd_position ? test::kTeenRange : test::kTwoDigitRange;
  } else if (w == 3 || w == 4) {
    static constexpr WholeRange kRows[3] = {
        {110, 999, 10, 99, 100, 989}, {101, 108, 92, 99, 2, 9}, {101, 198, 10, 99, 10, 99}};
    range = kRows[s.example % 3];
  } else {
    range =
        odd_position ? WholeRange{101, 108, 2, 9, 92, 99} : WholeRange{101, 999, 1, 9, 100, 998};
  }
  static constexpr int kMinuendPlaces[6] = {4, 4, 5, 4, 5, 3};
  EXPECT_TRUE(range.Fits(s.a.whole, s.b.whole)) << s.Describe();
  EXPECT_TRUE(FullFraction(s.b, n % 2 == 1 ? 5 : 6) && FullFraction(s.a, kMinuendPlaces[w]))
      << s.Describe();
}

void CheckWholeFromFraction(const Sample& s) {
  const int n = Sum(s);
  const int places = PlacesFor(s.level, n % 2 == 1);
  EXPECT_TRUE(FullFraction(s.a, places) && s.b.IsWhole() && s.answer.Places() == places)
      << s.Describe();
  // At residues 1, 6, 9 and 14 of n mod 15, the whole number equals the minuend's whole part, so
  // the answer is a pure fraction. e.g. card 5 of kind 11 gives n = 16 and residue 1.
  const int r = n % 15;
  if (r == 1 || r == 6 || r == 9 || r == 14) {
    const WholeRange pair = ExpectedWholePair(s.level, n, s.example);
    EXPECT_TRUE(s.a.whole == s.b.whole && s.answer.whole == 0 && s.b.whole >= pair.b_lo &&
                s.b.whole <= pair.b_hi)
        << s.Describe();
  } else {
    ExpectWholePair(s, n);
  }
}

void CheckZeroResult(const Sample& s) {
  // Levels 1 and 2 use two-digit whole parts when card % 4 is below 2. Level 3 takes 2, 3 or 1
  // digits in pairs of cards by card % 6.
  int digits = s.card % 4 < 2 ? 2 : 1;
  if (s.level == 3) {
    static constexpr int kDigits[6] = {2, 2, 3, 3, 1, 1};
    digits = kDigits[s.card % 6];
  }
  EXPECT_TRUE(s.answer.text == "0" && s.a.text == s.b.text) << s.Describe();
  EXPECT_TRUE(FullFraction(s.a, PlacesFor(s.level, Sum(s) % 2 == 1)) && s.a.whole >= 1 &&
              s.a.WholeDigits() == digits)
      << s.Describe();
}

// --- The subtractions of sets 3 and 7 ---

int PlacesByQuarter(const Sample& s) {
  // Odd-count places when n % 4 is 0 or 1, e.g. n = 13. This halves the places by pairs of n
  // rather than by parity.
  return PlacesFor(s.level, Sum(s) % 4 < 2);
}

void CheckMixedWholeResult(const Sample& s) {
  if (s.card % 2 == 0) {
    // Even cards use n = (card + kind + 1) / 2 for the whole pair, e.g. card 4 of kind 7 gives 6.
    // Odd cards take a one-digit rest at odd positions.
    ExpectWholeResultNotMultipleOfTen(s, (Sum(s) + 1) / 2, PlacesByQuarter(s));
  } else {
    ExpectWholeResultMultipleOfTen(s, s.example % 2 == 1, s.card, Rest::kByPosition,
                                   PlacesByQuarter(s));
  }
}

void CheckMixedEqualOrShorter(const Sample& s) {
  const int margin = MarginPlaces(s.level);
  if (s.card % 2 == 0) {
    // Equal places borrow when card % 8 is 4 or more. Odd cards give a shorter result, and level 1
    // wants a borrow only when card % 4 is 1.
    ExpectSamePlaces(s, PlacesByQuarter(s), PlacesByQuarter(s), s.card % 8 >= 4, margin);
    return;
  }
  const PlacesPair pair = ShorterPlaces(s.level, s.example, Sum(s) % 4 < 2);
  const bool borrow = s.level == 1 ? s.card % 4 == 1 : s.card % 8 < 4;
  ExpectSamePlaces(s, pair.places, pair.result_places, borrow, margin);
}

void CheckMixedDifferentOrSameLength(const Sample& s) {
  switch (Sum(s) % 3) {
    case 0:
      return CheckMorePlacesInMinuend(s);
    case 1:
      return CheckMorePlacesInSubtrahend(s);
    default:
      // In the same-length case base is the minuend for kind 10 and the subtrahend for kind 11.
      return ExpectSameLengthPair(s, Sum(s), s.kind == 10);
  }
}

// A fraction minus a whole number; at the position s mod 12 + 1 the whole number is the
// minuend's own whole part.
void ExpectWholeFromFractionOnceEqual(const Sample& s) {
  const int n = Sum(s);
  EXPECT_TRUE(FullFraction(s.a, PlacesByQuarter(s)) && s.b.IsWhole()) << s.Describe();
  // e.g. n = 15 makes position 4 the one with equal whole parts. That position must keep a minuend
  // within the pattern's range.
  if (n % 12 + 1 == s.example) {
    const WholeRange pair = ExpectedWholePair(s.level, n, s.example);
    EXPECT_TRUE(s.a.whole == s.b.whole && s.answer.whole == 0 && s.a.whole >= pair.a_lo &&
                s.a.whole <= pair.a_hi)
        << s.Describe();
  } else {
    ExpectWholePair(s, n);
  }
}

void CheckMixedZeroOrWhole(const Sample& s) {
  // Odd cards subtract 0 when card % 8 is below 4, otherwise the minuend subtracts itself.
  if (s.card % 2 == 0) return ExpectWholeFromFractionOnceEqual(s);
  ExpectFractionOnWholeByPosition(s, PlacesByQuarter(s));
  if (s.card % 8 < 4) {
    EXPECT_TRUE(s.b.text == "0" && s.answer.text == s.a.text) << s.Describe();
  } else {
    EXPECT_TRUE(s.b.text == s.a.text && s.answer.text == "0") << s.Describe();
  }
}

void CheckAllWholeAndFraction(const Sample& s) {
  // Even cards take a fraction from a whole number; odd cards take a whole number from a fraction.
  if (s.card % 2 == 0) return ExpectFractionFromWhole(s, Sum(s), PlacesByQuarter(s));
  ExpectWholeFromFractionOnceEqual(s);
}

void CheckAllEqualShorterOrWhole(const Sample& s) {
  // The borrow follows BorrowWanted's fifth pattern with a fixed margin of 0,01, and the places of
  // whole results depend on whether the position is below 7.
  const bool borrow = BorrowWanted(s.card, 5);
  const int by_position = PlacesFor(s.level, s.example < 7);
  if (s.card % 2 == 0) {
    ExpectSamePlaces(s, PlacesByQuarter(s), PlacesByQuarter(s), borrow, 2);
    return;
  }
  // Odd cards: 1 and 5 give a shorter result (odd count on 1), 3 a whole result not ending in 0,
  // and 7 one in tens. For 7 the position selects the tens and the subtrahend's digits are drawn.
  switch (s.card % 8) {
    case 1:
    case 5: {
      const PlacesPair pair = ShorterPlaces(s.level, s.example, s.card % 8 == 1);
      return ExpectSamePlaces(s, pair.places, pair.result_places, borrow, 2);
    }
    case 3:
      return ExpectWholeResultNotMultipleOfTen(s, (Sum(s) + 1) / 2, by_position);
    default:
      return ExpectWholeResultMultipleOfTen(s, s.example % 2 == 1, s.example, Rest::kDrawn,
                                            by_position);
  }
}

void CheckAllDifferentOrSameLength(const Sample& s) {
  // The card mod 3 picks the shape, and the borrow follows the sixth pattern. In same-length pairs
  // the minuend is base at positions with position % 4 below 2.
  switch (s.card % 3) {
    case 0:
      return ExpectMorePlaces(s, Longer::kMinuend, BorrowWanted(s.card, 6));
    case 1:
      return ExpectMorePlaces(s, Longer::kSubtrahend, BorrowWanted(s.card, 6));
    default:
      return ExpectSameLengthPair(s, Sum(s), s.example % 4 < 2);
  }
}

// Each parameter supplies one kind's check, which the fixture runs over every example.
class SubtractionKind : public test::KindTest {};

TEST_P(SubtractionKind, KeepsItsPromisesOnEveryCardPositionAndLevel) {
  CheckEveryExample();
}

// Each KindCase gives a test name, the set, the kind and the check for it; the same check serves
// several kinds where their promises match.
INSTANTIATE_TEST_SUITE_P(
    AllSubtractionKinds, SubtractionKind,
    ::testing::Values(
        test::KindCase{"Set2Kind1ZeroFromFraction", 2, 1, CheckZeroFromFraction},
        test::KindCase{"Set2Kind2WholeResultNotMultipleOfTen", 2, 2,
                       CheckWholeResultNotMultipleOfTen},
        test::KindCase{"Set2Kind3WholeResultMultipleOfTen", 2, 3, CheckWholeResultMultipleOfTen},
        test::KindCase{"Set2Kind4FractionFromWhole", 2, 4, CheckFractionFromWhole},
        test::KindCase{"Set2Kind5MorePlacesInMinuend", 2, 5, CheckMorePlacesInMinuend},
        test::KindCase{"Set2Kind6MorePlacesInSubtrahend", 2, 6, CheckMorePlacesInSubtrahend},
        test::KindCase{"Set2Kind7EqualPlaces", 2, 7, CheckEqualPlaces},
        test::KindCase{"Set2Kind8ShorterResult", 2, 8, CheckShorterResult},
        test::KindCase{"Set2Kind9EqualLengthOperands", 2, 9, CheckEqualLengthOperands},
        test::KindCase{"Set2Kind10SmallWholes", 2, 10, CheckMorePlacesInSubtrahendSmallWholes},
        test::KindCase{"Set2Kind11WholeFromFraction", 2, 11, CheckWholeFromFraction},
        test::KindCase{"Set2Kind12ZeroResult", 2, 12, CheckZeroResult},
        test::KindCase{"Set3Kind7WholeResult", 3, 7, CheckMixedWholeResult},
        test::KindCase{"Set3Kind8FractionFromWhole", 3, 8, CheckFractionFromWhole},
        test::KindCase{"Set3Kind9EqualPlacesOrShorterResult", 3, 9, CheckMixedEqualOrShorter},
        test::KindCase{"Set3Kind10DifferentPlacesOrSameLength", 3, 10,
                       CheckMixedDifferentOrSameLength},
        test::KindCase{"Set3Kind11DifferentPlacesOrSameLength", 3, 11,
                       CheckMixedDifferentOrSameLength},
        test::KindCase{"Set3Kind12ZeroOrWholeFromFraction", 3, 12, CheckMixedZeroOrWhole},
        test::KindCase{"Set7Kind4WholeAndFractionEitherWay", 7, 4, CheckAllWholeAndFraction},
        test::KindCase{"Set7Kind5EqualShorterOrWholeResult", 7, 5, CheckAllEqualShorterOrWhole},
        test::KindCase{"Set7Kind6DifferentPlacesOrSameLength", 7, 6,
                       CheckAllDifferentOrSameLength}),
    test::KindCaseName);

}  // namespace
}  // namespace dc
