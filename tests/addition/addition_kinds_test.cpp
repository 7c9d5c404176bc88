// One property test per addition kind: every level, cards 1..360 (every residue mod 5, 8 and 9)
// and every position, with fixed seeds. Each example must be exact (checked by the runner) and
// show what its kind promises.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/run/decimal_blocks.h"
#include "generators/dispatch_table.h"
#include "support/kind_case.h"
#include "support/sample.h"

namespace dc {
namespace {

using test::ExpectInRange;
using test::ForEachExample;
using test::PlacesFor;
using test::Pow10;
using test::Printed;
using test::Sample;

// The whole parts of the two addends follow the pattern m mod 3 of the whole-pair blocks:
// 0: their sum has one digit more than the longer; 1: equal lengths, the sum no longer;
// 2: different lengths, the sum no longer than the longer.
void ExpectWholePattern(const Sample& s, int64_t whole_a, int64_t whole_b, int m) {
  const int len_a = DecimalLength(whole_a);
  const int len_b = DecimalLength(whole_b);
  const int len_sum = DecimalLength(whole_a + whole_b);
  const int longer = std::max(len_a, len_b);
  // Example for m mod 3 = 0: 45 + 67 = 112, one digit longer than the longer addend. For 1: 23 +
  // 41 = 64. For 2: 7 + 41 = 48.
  switch (m % 3) {
    case 0:
      EXPECT_EQ(len_sum, longer + 1) << s.Describe();
      break;
    case 1:
      EXPECT_TRUE(len_a == len_b && len_sum == longer) << s.Describe();
      break;
    default:
      EXPECT_TRUE(len_a != len_b && len_sum == longer) << s.Describe();
      break;
  }
  // Both whole parts must be at least 1 in every pattern.
  EXPECT_GE(std::min(whole_a, whole_b), 1) << s.Describe();
}

// The operand drawn by MakeFraction and its complement: both have `places` decimals; the drawn
// one starts with places - digits zeros; a full complement has a non-zero first decimal.
struct FractionShape {
  // places is the number of decimals of both operands. min_zeros..max_zeros bounds the leading
  // zeros of the drawn operand. full asks both operands to have a non-zero first decimal.
  int places;
  int min_zeros;
  int max_zeros;
  bool full;
};

// The row counts from 1: level 1 has three rows, and levels 2 and 3 have four each, taken from
// kRows[0] and kRows[1]. Example: level 2, row 3 gives four places and a drawn operand with one or
// two leading zeros.
FractionShape ShapeOfRow(int level, int row) {
  if (level == 1) {
    static constexpr FractionShape kRows[3] = {{1, 0, 0, false}, {2, 1, 1, false}, {2, 0, 0, true}};
    return kRows[row - 1];
  }
  static constexpr FractionShape kRows[2][4] = {
      {{3, 0, 0, true}, {3, 1, 1, false}, {4, 1, 2, false}, {4, 0, 0, true}},
      {{5, 0, 0, true}, {5, 1, 3, false}, {6, 1, 3, false}, {6, 0, 0, true}}};
  return kRows[level - 2][row - 1];
}

void ExpectShape(const Sample& s, FractionShape shape) {
  EXPECT_EQ(s.a.Places(), shape.places) << s.Describe();
  EXPECT_EQ(s.b.Places(), shape.places) << s.Describe();
  // The operands may have been exchanged, so the leading-zero range is checked on either one, and
  // the other is free.
  if (shape.full) {
    EXPECT_TRUE(s.a.LeadingZeros() == 0 && s.b.LeadingZeros() == 0) << s.Describe();
  } else {
    EXPECT_TRUE(s.EitherOrder(
        [&](const Printed& p) {
          return p.LeadingZeros() >= shape.min_zeros && p.LeadingZeros() <= shape.max_zeros;
        },
        [](const Printed&) { return true; }))
        << s.Describe();
  }
}

void CheckSumEqualToOne(const Sample& s) {
  // The row is card mod 3 at level 1 and card mod 4 at higher levels, with 0 mapped to the last
  // row. Card 6 at level 1 takes row 3; card 5 at level 2 takes row 1.
  const int row =
      s.level == 1 ? (s.card % 3 == 0 ? 3 : s.card % 3) : (s.card % 4 == 0 ? 4 : s.card % 4);
  EXPECT_EQ(s.answer.text, "1") << s.Describe();
  EXPECT_TRUE(s.a.whole == 0 && s.b.whole == 0) << s.Describe();
  ExpectShape(s, ShapeOfRow(s.level, row));
}

void CheckWholeSumMultipleOfTen(const Sample& s) {
  // Equal whole lengths come on cards with mod 6 in 0..2 at level 1 and with mod 8 in 0..3 at
  // higher levels. The sum is counted in tens at level 1 and in hundreds at higher levels.
  const bool equal_lengths = s.level == 1 ? s.card % 6 <= 2 : s.card % 8 <= 3;
  const int unit = s.level == 1 ? 10 : 100;
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole % unit == 0) << s.Describe();
  // The sum divided by its unit lies in 3..9 with equal lengths and in 2..9 otherwise. Example: a
  // sum of 700 at level 2 gives 7.
  ExpectInRange(s,
                equal_lengths ? "sum in units of 10/100, equal lengths" : "sum in units of 10/100",
                s.answer.whole / unit, equal_lengths ? 3 : 2, 9);
  EXPECT_EQ(s.a.WholeDigits() == s.b.WholeDigits(), equal_lengths) << s.Describe();
  // Unlike CheckSumEqualToOne, the row here is card mod n plus one, so card 3 at level 1 takes row
  // 1.
  ExpectShape(s, ShapeOfRow(s.level, s.level == 1 ? s.card % 3 + 1 : s.card % 4 + 1));
}

// How the sum's decimals end: kZero means at least one trailing zero dropped, kTwoZeros at least
// two, and kNonZero none.
enum class SumEnd { kZero, kTwoZeros, kNonZero };

// One operand has `places` decimals and no leading zero. The other has the same number of decimals
// and between places - q_span and places - 1 leading zeros. Example: places 3 and q_span 2 allow
// 0,045 or 0,005.
void ExpectSmallSum(const Sample& s, int places, int q_span, SumEnd end) {
  EXPECT_TRUE(s.a.whole == 0 && s.b.whole == 0) << s.Describe();
  EXPECT_TRUE(
      s.EitherOrder([&](const Printed& p) { return p.Places() == places && p.LeadingZeros() == 0; },
                    [&](const Printed& p) {
                      return p.Places() == places && p.LeadingZeros() >= places - q_span &&
                             p.LeadingZeros() <= places - 1;
                    }))
      << s.Describe();
  // Below 0,95; a sum of exactly 0,95 may pass by its binary value.
  EXPECT_LE(s.answer.Scaled(places) * 100, 95LL * Pow10(places)) << s.Describe();
  switch (end) {
    case SumEnd::kZero:
      EXPECT_LE(s.answer.Places(), places - 1) << s.Describe();
      break;
    case SumEnd::kTwoZeros:
      EXPECT_LE(s.answer.Places(), places - 2) << s.Describe();
      break;
    case SumEnd::kNonZero:
      EXPECT_EQ(s.answer.Places(), places) << s.Describe();
      break;
  }
}

// The sum's whole part is 1. One operand starts with a zero decimal and the other with a 9, as in
// 0,045 + 0,972 = 1,017.
void ExpectJustAboveOne(const Sample& s, int places) {
  EXPECT_TRUE(s.a.whole == 0 && s.b.whole == 0) << s.Describe();
  EXPECT_TRUE(s.a.Places() == places && s.b.Places() == places) << s.Describe();
  EXPECT_EQ(s.answer.whole, 1) << s.Describe();
  EXPECT_TRUE(s.EitherOrder([](const Printed& p) { return p.LeadingZeros() >= 1; },
                            [](const Printed& p) { return p.fraction[0] == '9'; }))
      << s.Describe();
}

void CheckSumBelowOrJustAboveOne(const Sample& s) {
  if (s.level == 1) {
    // When the level 1 card is a multiple of 3, one addend is 0,02..0,09 and the other is at least
    // 0,92, and their sum is at least 1,06.
    if (s.card % 3 == 0) {
      EXPECT_TRUE(s.EitherOrder(
          [](const Printed& p) { return p.whole == 0 && p.Scaled(2) >= 2 && p.Scaled(2) <= 9; },
          [](const Printed& p) { return p.whole == 0 && p.Scaled(2) >= 92; }))
          << s.Describe();
      EXPECT_GE(s.answer.Scaled(2), 106) << s.Describe();
      return;
    }
    // Otherwise both addends have two decimals, and the shorter one has exactly one leading zero.
    ExpectSmallSum(s, 2, 1, s.card % 3 == 1 ? SumEnd::kZero : SumEnd::kNonZero);
    return;
  }
  const bool second = s.level == 2;
  // Residues 1 and 5 use three places (five at level 3), residues 4 and 2 use four (six), and
  // residues 3 and 0 use a sum just above 1. Example: card 7 at level 3 has residue 1, so five
  // places and a sum ending in two zeros.
  switch (s.card % 6) {
    case 1:
      return second ? ExpectSmallSum(s, 3, 2, SumEnd::kZero)
                    : ExpectSmallSum(s, 5, 4, SumEnd::kTwoZeros);
    case 5:
      return second ? ExpectSmallSum(s, 3, 2, SumEnd::kNonZero)
                    : ExpectSmallSum(s, 5, 4, SumEnd::kNonZero);
    case 4:
      return second ? ExpectSmallSum(s, 4, 3, SumEnd::kZero)
                    : ExpectSmallSum(s, 6, 5, SumEnd::kTwoZeros);
    case 2:
      return second ? ExpectSmallSum(s, 4, 3, SumEnd::kNonZero)
                    : ExpectSmallSum(s, 6, 5, SumEnd::kNonZero);
    case 3:
      return ExpectJustAboveOne(s, second ? 3 : 5);
    default:
      return ExpectJustAboveOne(s, second ? 4 : 6);
  }
}

void CheckFractionAndZero(const Sample& s) {
  // Level 1 uses one whole digit when card mod 4 is 0 or 1, else two. Higher levels use card mod 6
  // div 2 plus 1 digits, so card 5 gives three.
  const int places = PlacesFor(s.level, s.card % 2 == 1);
  const int whole_digits = s.level == 1 ? (s.card % 4 <= 1 ? 1 : 2) : s.card % 6 / 2 + 1;
  EXPECT_TRUE(s.EitherOrder([](const Printed& p) { return p.text == "0"; },
                            [&](const Printed& p) {
                              return p.Places() == places && p.WholeDigits() == whole_digits &&
                                     p.whole >= 1;
                            }))
      << s.Describe();
}

// One operand is whole. The other has the places chosen by PlacesFor and a first decimal that is
// not zero. Its whole parts follow pattern m.
void ExpectFractionPlusWhole(const Sample& s, int m, bool first_places) {
  const int places = PlacesFor(s.level, first_places);
  EXPECT_TRUE(s.EitherOrder(
      [](const Printed& p) { return p.IsWhole(); },
      [&](const Printed& p) { return p.Places() == places && p.LeadingZeros() == 0; }))
      << s.Describe();
  ExpectWholePattern(s, s.a.whole, s.b.whole, m);
}

void CheckFractionAndWhole(const Sample& s) {
  // card + kind serves as the pattern m, and an odd value picks the first places. Example: kind 5
  // on card 2 gives m = 7, which is pattern 1 with the first places.
  const int sum = s.card + s.kind;
  ExpectFractionPlusWhole(s, sum, sum % 2 == 1);
}

// A keeps the drawn fraction, B its complement; the sum is whole and does not end in 0.
void ExpectWholeSumNotMultipleOfTen(const Sample& s, int m, bool first_places) {
  const int places = PlacesFor(s.level, first_places);
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole % 10 != 0) << s.Describe();
  EXPECT_TRUE(s.a.Places() == places && s.a.LeadingZeros() == 0) << s.Describe();
  // B's printed decimals may fall short of `places`, but there is at least one.
  EXPECT_TRUE(s.b.Places() >= 1 && s.b.Places() <= places) << s.Describe();
  ExpectWholePattern(s, s.a.whole, s.b.whole, m);
}

void CheckWholeSumNotMultipleOfTen(const Sample& s) {
  const int sum = s.card + s.kind;
  ExpectWholeSumNotMultipleOfTen(s, sum, sum % 2 == 1);
}

// B has more places than A (or the mirror), no exchange, carry as wanted.
void ExpectDifferentPlaces(const Sample& s, bool longer_second, bool carry) {
  const int sum = s.card + s.kind;
  const Printed& longer = longer_second ? s.b : s.a;
  const Printed& shorter = longer_second ? s.a : s.b;
  if (s.level == 1) {
    EXPECT_TRUE(longer.Places() == 2 && shorter.Places() == 1) << s.Describe();
  } else {
    // t is 3 at level 2 or 5 at level 3, plus one when card + kind is even. Example: kind 7 on
    // card 2 at level 2 gives 9, so t = 3, and the shorter operand has 1 or 2 places.
    const int t = (s.level == 2 ? 3 : 5) + (sum % 2 == 1 ? 0 : 1);
    EXPECT_TRUE(longer.Places() == t && shorter.Places() >= 1 && shorter.Places() < t)
        << s.Describe();
  }
  EXPECT_TRUE(s.a.LeadingZeros() == 0 && s.b.LeadingZeros() == 0) << s.Describe();
  EXPECT_EQ(s.Carries(), carry) << s.Describe();
  ExpectWholePattern(s, s.a.whole, s.b.whole, sum);
}

void CheckMorePlacesInSecond(const Sample& s) {
  // Kind 7 carries on odd cards and kind 8 on even cards.
  ExpectDifferentPlaces(s, true, s.card % 2 == 1);
}
void CheckMorePlacesInFirst(const Sample& s) {
  ExpectDifferentPlaces(s, false, s.card % 2 == 0);
}

void ExpectEqualPlaces(const Sample& s, bool carry) {
  // The sum keeps every place, so the last decimals of A and B never add to a multiple of ten.
  const int places = PlacesFor(s.level, s.card % 4 < 2);
  EXPECT_TRUE(s.a.Places() == places && s.b.Places() == places) << s.Describe();
  EXPECT_TRUE(s.a.LeadingZeros() == 0 && s.b.LeadingZeros() == 0) << s.Describe();
  EXPECT_EQ(s.answer.Places(), places) << s.Describe();
  EXPECT_EQ(s.Carries(), carry) << s.Describe();
  ExpectWholePattern(s, s.a.whole, s.b.whole, s.card + s.kind);
}

void CheckEqualPlaces(const Sample& s) {
  ExpectEqualPlaces(s, s.card % 2 == 0);
}

// The sum has sum_places decimals, fewer than the addends' places, so their trailing digits
// cancel.
void ExpectReducible(const Sample& s, int places, int sum_places, bool carry) {
  EXPECT_TRUE(s.a.Places() == places && s.b.Places() == places) << s.Describe();
  EXPECT_EQ(s.answer.Places(), sum_places) << s.Describe();
  EXPECT_EQ(s.Carries(), carry) << s.Describe();
  ExpectWholePattern(s, s.a.whole, s.b.whole, s.card + s.kind);
}

void CheckReducibleSum(const Sample& s) {
  // Each pair is {addend places, sum places}, picked by card mod 5 at level 2 or card mod 9 at
  // level 3; level 1 always uses 2 and 1. Example: card 7 at level 2 gives {3, 2}. Carries come on
  // odd cards.
  static constexpr int kSecond[5][2] = {{4, 3}, {4, 1}, {3, 2}, {4, 2}, {3, 1}};
  static constexpr int kThird[9][2] = {{6, 5}, {6, 1}, {5, 4}, {6, 2}, {5, 3},
                                       {6, 3}, {5, 2}, {6, 4}, {5, 1}};
  const int* pair = s.level == 1   ? nullptr
                    : s.level == 2 ? kSecond[s.card % 5]
                                   : kThird[s.card % 9];
  ExpectReducible(s, pair ? pair[0] : 2, pair ? pair[1] : 1, s.card % 2 == 1);
}

void CheckEqualLengthOperands(const Sample& s) {
  // Places of A and of B and the digits of each operand.
  struct Row {
    int a_places, b_places, digits;
  };
  static constexpr Row kFirst[2] = {{2, 1, 4}, {2, 1, 3}};
  static constexpr Row kSecond[5] = {{3, 2, 5}, {3, 2, 4}, {3, 1, 4}, {4, 3, 5}, {4, 2, 5}};
  static constexpr Row kThird[8] = {{5, 3, 7}, {5, 4, 6}, {5, 3, 6}, {5, 2, 6},
                                    {6, 5, 7}, {6, 4, 7}, {6, 3, 7}, {5, 4, 7}};
  // The digits are the whole digits plus the places, the same for both operands. Example: card 3
  // at level 2 picks {4, 3, 5}, so one operand has four places and one whole digit and the other
  // three places and two.
  const Row row = s.level == 1   ? kFirst[s.card % 2]
                  : s.level == 2 ? kSecond[s.card % 5]
                                 : kThird[s.card % 8];
  const auto shape = [](int places, int digits) {
    return [=](const Printed& p) {
      return p.Places() == places && p.WholeDigits() + p.Places() == digits;
    };
  };
  EXPECT_TRUE(s.EitherOrder(shape(row.a_places, row.digits), shape(row.b_places, row.digits)))
      << s.Describe();
}

// Sum times 10^zeros, compared with limit / 100.
bool ScaledSumBelow(const Sample& s, int zeros, int limit_hundredths) {
  // Both sides are scaled to integers. Example: zeros 2 and limit 95 require a sum of at most
  // 0,0095.
  const int places = s.MaxPlaces();
  return s.answer.Scaled(places) * Pow10(zeros) * 100 <= int64_t{limit_hundredths} * Pow10(places);
}
bool ScaledSumAbove(const Sample& s, int zeros, int limit_hundredths) {
  const int places = s.MaxPlaces();
  return s.answer.Scaled(places) * Pow10(zeros) * 100 >= int64_t{limit_hundredths} * Pow10(places);
}

void CheckSmallFractionsWithZeros(const Sample& s) {
  EXPECT_TRUE(s.a.whole == 0 && s.b.whole == 0) << s.Describe();
  const auto hundredth = [](const Printed& p) { return p.Places() == 2 && p.LeadingZeros() == 1; };
  // At level 1, card mod 4 = 1 pairs a one-place operand with one of the form 0,0x. The other
  // residues use two operands of that form, with a sum of at most 0,09, at least 0,11, or exactly
  // 0,1.
  if (s.level == 1) {
    switch (s.card % 4) {
      case 1:
        EXPECT_TRUE(s.EitherOrder([](const Printed& p) { return p.Places() == 1; }, hundredth))
            << s.Describe();
        return;
      case 2:
        EXPECT_TRUE(hundredth(s.a) && hundredth(s.b) && s.answer.Scaled(2) <= 9) << s.Describe();
        return;
      case 3:
        EXPECT_TRUE(hundredth(s.a) && hundredth(s.b) && s.answer.Scaled(2) >= 11) << s.Describe();
        return;
      default:
        EXPECT_TRUE(hundredth(s.a) && hundredth(s.b) && s.answer.text == "0,1") << s.Describe();
        return;
    }
  }
  // u is 3 at level 2 and 5 at level 3. k adds one place on cards with mod 8 equal to 6, 7 or 0.
  const int u = s.level == 2 ? 3 : 5;
  const int k = u + (s.card % 8 >= 6 || s.card % 8 == 0 ? 1 : 0);
  // `zeros` holds t places starting with 1..t-1 zeros, `full` fewer places and no zero.
  const auto zeros_then_digits = [&](const Printed& zeros, const Printed& full) {
    const int t = zeros.Places();
    return (t == u || t == u + 1) && zeros.LeadingZeros() >= 1 && full.LeadingZeros() == 0 &&
           full.Places() >= 1 && full.Places() < t;
  };
  // Residues 1 and 5 mix operands of different lengths. Residues 4 and 0 need a sum of the form
  // 0,0…01. The others need equal leading zeros, with a scaled sum below 0,95 on residues 2 and 6
  // and above 1,05 on residues 3 and 7.
  switch (s.card % 8) {
    case 1:
      EXPECT_TRUE(zeros_then_digits(s.a, s.b) || zeros_then_digits(s.b, s.a)) << s.Describe();
      return;
    case 5: {
      // The shorter one starts with zeros, the one with all t places has none.
      const auto zeros_in_shorter = [&](const Printed& zeros, const Printed& full) {
        const int t = full.Places();
        return (t == u || t == u + 1) && full.LeadingZeros() == 0 && zeros.LeadingZeros() >= 1 &&
               zeros.Places() < t;
      };
      EXPECT_TRUE(zeros_in_shorter(s.a, s.b) || zeros_in_shorter(s.b, s.a)) << s.Describe();
      return;
    }
    case 4:
    case 0: {
      // Example: a sum of 0,001 has three places, so two zeros and the fraction "001". At most k -
      // 2 zeros are allowed.
      const int zeros = s.answer.Places() - 1;
      EXPECT_TRUE(s.answer.whole == 0 && zeros >= 0 && zeros <= k - 2 &&
                  s.answer.fraction == std::string(zeros, '0') + "1")
          << s.Describe();
      return;
    }
    default: {
      const int zeros = s.a.LeadingZeros();
      // Both operands start with the same number of zeros, 1..k-1, and at least one of them has k
      // places.
      EXPECT_TRUE(zeros >= 1 && zeros <= k - 1 && s.b.LeadingZeros() == zeros) << s.Describe();
      EXPECT_TRUE(s.a.Places() == k || s.b.Places() == k) << s.Describe();
      const bool below = s.card % 8 == 2 || s.card % 8 == 6;
      EXPECT_TRUE(below ? ScaledSumBelow(s, zeros, 95) : ScaledSumAbove(s, zeros, 105))
          << s.Describe();
      return;
    }
  }
}

// --- The additions of sets 3 and 7 ---

void ExpectWholeSumMultipleOfTen(const Sample& s, bool first_places, int r_source) {
  // c is 2·level plus 1 or 2, and the addends have c - 2 decimals. Example: level 2 with the first
  // places gives c = 5 and three decimals.
  const int c = 2 * s.level + (first_places ? 1 : 2);
  EXPECT_TRUE(s.a.Places() == c - 2 && s.b.Places() == c - 2) << s.Describe();
  EXPECT_TRUE(s.answer.IsWhole() && s.answer.whole % 10 == 0) << s.Describe();
  const int64_t tens = s.answer.whole / 10;
  // At level 3, r picks the sum's form: 1 gives tens 20..90, 2 gives round hundreds 200..900, and
  // 0 gives 110..990 with a non-zero tens digit. Levels 1 and 2 always use the first form.
  const int r = r_source / 2 % 3;
  if (s.level < 3 || r == 1) {
    ExpectInRange(s, "tens of the sum", tens, 2, 9);
  } else if (r == 2) {
    EXPECT_EQ(tens % 10, 0) << s.Describe();
    ExpectInRange(s, "hundreds of the sum", tens / 10, 2, 9);
  } else {
    EXPECT_NE(tens % 10, 0) << s.Describe();
    ExpectInRange(s, "tens of the sum, two digits", tens, 11, 99);
  }
  // One operand carries all of the sum's whole digits plus the decimals as significant digits. The
  // other has example mod (level + 2) fewer. Example: sum 70, c = 5, example 3 at level 2 give
  // total 5 and shorter 2.
  const int total = DecimalLength(s.answer.whole) + c - 2;
  const int shorter = total - s.example % (s.level + 2);
  EXPECT_TRUE(s.EitherOrder([&](const Printed& p) { return p.SignificantDigits() == total; },
                            [&](const Printed& p) { return p.SignificantDigits() == shorter; }))
      << s.Describe();
}

void CheckMixedWholeSum(const Sample& s) {
  // Odd cards check a whole sum not ending in 0, with pattern (card + kind + 1) / 2. Even cards
  // check a sum that is a multiple of ten. q < 2 picks the first places.
  const int q = (s.card + s.kind) % 4;
  if (s.card % 2 == 1) {
    ExpectWholeSumNotMultipleOfTen(s, (s.card + s.kind + 1) / 2, q < 2);
  } else {
    ExpectWholeSumMultipleOfTen(s, q < 2, s.card + s.kind);
  }
}

void CheckMixedFractionAndWholeOrZero(const Sample& s) {
  const int q = (s.card + s.kind) % 4;
  if (s.card % 2 == 1) return ExpectFractionPlusWhole(s, (s.card + s.kind + 1) / 2, q < 2);
  const int places = PlacesFor(s.level, q < 2);
  // The whole digits follow the position. At level 1 an odd example gives 1 and an even one 2.
  // Higher levels use example mod 3, with 0 meaning 3.
  const int whole_digits =
      s.level == 1 ? (s.example % 2 == 1 ? 1 : 2) : (s.example % 3 == 0 ? 3 : s.example % 3);
  EXPECT_TRUE(s.EitherOrder([](const Printed& p) { return p.text == "0"; },
                            [&](const Printed& p) {
                              return p.Places() == places && p.WholeDigits() == whole_digits &&
                                     p.whole >= 1;
                            }))
      << s.Describe();
}

void ExpectEqualPlacesOrReducible(const Sample& s, bool carry_on_even_card) {
  // Odd cards use equal places, carrying when card mod 8 is 4 or more. Even cards use the
  // reducible pairs. This level 3 table orders its entries differently from CheckReducibleSum's.
  if (s.card % 2 == 1) return ExpectEqualPlaces(s, s.card % 8 >= 4);
  static constexpr int kSecond[5][2] = {{4, 3}, {4, 1}, {3, 2}, {4, 2}, {3, 1}};
  static constexpr int kThird[9][2] = {{6, 5}, {6, 1}, {5, 4}, {5, 3}, {6, 2},
                                       {6, 3}, {5, 2}, {5, 1}, {6, 4}};
  const int* pair = s.level == 1   ? nullptr
                    : s.level == 2 ? kSecond[s.card % 5]
                                   : kThird[s.card % 9];
  ExpectReducible(s, pair ? pair[0] : 2, pair ? pair[1] : 1, carry_on_even_card);
}

void CheckMixedEqualPlacesOrReducible(const Sample& s) {
  // At level 1 the carry comes when the card is a multiple of 4; at higher levels when card div 2
  // is odd.
  ExpectEqualPlacesOrReducible(s, s.level == 1 ? s.card % 4 == 0 : (s.card / 2) % 2 == 1);
}

void CheckAllWholeSumOrWholeAddend(const Sample& s) {
  // e ties the choice of places to the position. Card mod 4 = 1 gives a whole sum not ending in 0,
  // 3 gives a multiple of ten, and even cards give a fraction plus a whole.
  const int e = s.card + s.example;
  const int n = (s.card + s.kind + 1) / 2;
  switch (s.card % 4) {
    case 1:
      return ExpectWholeSumNotMultipleOfTen(s, n, e % 2 == 1);
    case 3:
      return ExpectWholeSumMultipleOfTen(s, e % 2 == 1, e);
    default:
      return ExpectFractionPlusWhole(s, n, e % 2 == 1);
  }
}

void CheckAllEqualPlacesOrReducible(const Sample& s) {
  ExpectEqualPlacesOrReducible(s, s.card % 8 >= 4);
}

void CheckAllMorePlacesInSecond(const Sample& s) {
  // The carry comes when card mod 8 is 3 or less.
  ExpectDifferentPlaces(s, true, s.card % 8 <= 3);
}

class AdditionKind : public test::KindTest {};

TEST_P(AdditionKind, KeepsItsPromisesOnEveryCardPositionAndLevel) {
  CheckEveryExample();
}

// Each case gives a test name, the set, the kind and the check run on every sample; KindCaseName
// names the instance after the case.
INSTANTIATE_TEST_SUITE_P(
    AllAdditionKinds, AdditionKind,
    ::testing::Values(
        test::KindCase{"Set1Kind1SumEqualToOne", 1, 1, CheckSumEqualToOne},
        test::KindCase{"Set1Kind2WholeSumMultipleOfTen", 1, 2, CheckWholeSumMultipleOfTen},
        test::KindCase{"Set1Kind3SumBelowOrJustAboveOne", 1, 3, CheckSumBelowOrJustAboveOne},
        test::KindCase{"Set1Kind4FractionAndZero", 1, 4, CheckFractionAndZero},
        test::KindCase{"Set1Kind5FractionAndWhole", 1, 5, CheckFractionAndWhole},
        test::KindCase{"Set1Kind6WholeSumNotMultipleOfTen", 1, 6, CheckWholeSumNotMultipleOfTen},
        test::KindCase{"Set1Kind7MorePlacesInSecond", 1, 7, CheckMorePlacesInSecond},
        test::KindCase{"Set1Kind8MorePlacesInFirst", 1, 8, CheckMorePlacesInFirst},
        test::KindCase{"Set1Kind9EqualPlaces", 1, 9, CheckEqualPlaces},
        test::KindCase{"Set1Kind10ReducibleSum", 1, 10, CheckReducibleSum},
        test::KindCase{"Set1Kind11EqualLengthOperands", 1, 11, CheckEqualLengthOperands},
        test::KindCase{"Set1Kind12SmallFractionsWithZeros", 1, 12, CheckSmallFractionsWithZeros},
        test::KindCase{"Set3Kind1WholeSum", 3, 1, CheckMixedWholeSum},
        test::KindCase{"Set3Kind2FractionAndWholeOrZero", 3, 2, CheckMixedFractionAndWholeOrZero},
        test::KindCase{"Set3Kind3EqualPlacesOrReducible", 3, 3, CheckMixedEqualPlacesOrReducible},
        test::KindCase{"Set3Kind4MorePlacesInSecond", 3, 4, CheckMorePlacesInSecond},
        test::KindCase{"Set3Kind5MorePlacesInFirst", 3, 5, CheckMorePlacesInFirst},
        test::KindCase{"Set3Kind6EqualLengthOperands", 3, 6, CheckEqualLengthOperands},
        test::KindCase{"Set7Kind1WholeSumOrWholeAddend", 7, 1, CheckAllWholeSumOrWholeAddend},
        test::KindCase{"Set7Kind2EqualPlacesOrReducible", 7, 2, CheckAllEqualPlacesOrReducible},
        test::KindCase{"Set7Kind3MorePlacesInSecond", 7, 3, CheckAllMorePlacesInSecond}),
    test::KindCaseName);

}  // namespace
}  // namespace dc
