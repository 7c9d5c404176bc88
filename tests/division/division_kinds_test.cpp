// One property test per division kind: every level, cards 1..360 (every residue mod 4, 5, 8, 12
// and 20) and every position, with fixed seeds. Each example must be exact (checked by the
// runner) and show what its kind promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/kind_case.h"
#include "support/middle_zero.h"
#include "support/sample.h"

namespace dc {
namespace {

using test::ExpectInRange;
using test::ForEachExample;
using test::HasMiddleZero;
using test::PlacesFor;
using test::Pow10;
using test::Printed;
using test::Sample;

// The digits of a printed number as a whole number: 0,045 gives 45, 12,5 gives 125.
int64_t DigitsOf(const Printed& p) {
  // Printed::Scaled at the number's own count of decimals drops the comma and keeps every digit,
  // so leading zeros after the comma vanish and a whole number comes back unchanged.
  return p.Scaled(p.Places());
}

// Only true for base^k with k >= 1. For x = 40 and base 2 the loop leaves 5, so false; for x = 8
// it leaves 1, so true.
bool IsPowerOf(int64_t x, int64_t base) {
  // Rejects 1 (base^0), zero and negative values before the loop, and also keeps 0 out of the
  // loop, where 0 % base == 0 would never end.
  if (x < base) return false;
  while (x % base == 0) x /= base;
  return x == 1;
}

// A mix of both primes fails both tests: 20 reduces to 5 under base 2 and to 4 under base 5, so
// only pure powers such as 16 or 125 pass.
bool IsPowerOfTwoOrFive(int64_t x) {
  return IsPowerOf(x, 2) || IsPowerOf(x, 5);
}

// x is 10^k for some k >= 1 (printed as 10, 100, ...) or 10^-k (0,1, 0,01, ...); returns k,
// or 0 when x is neither.
int PowerOfTenExponent(const Printed& x, bool negative) {
  // For 10^-k the number must be 0 followed by k - 1 zeros and a final 1 after the comma: 0,001
  // has 3 places and fraction "001", giving 3. A non-zero whole part gives 0.
  if (negative) {
    const int k = x.Places();
    return x.whole == 0 && k >= 1 && x.fraction == std::string(k - 1, '0') + "1" ? k : 0;
  }
  // For 10^k the whole part's text must be a 1 followed only by zeros, with at least one zero:
  // "1000" gives 3, while "1" gives 0 because k must be at least 1.
  const std::string text = std::to_string(x.whole);
  return x.IsWhole() && text.size() >= 2 && text == "1" + std::string(text.size() - 1, '0')
             ? static_cast<int>(text.size() - 1)
             : 0;
}

// Level 1 always gives 1; level 2 gives 2, and level 3 or any other level gives 4, each one more
// from position 7 on. Level 3, position 8 gives 5.
int PositionPlaces(const Sample& s) {
  if (s.level == 1) return 1;
  return (s.level == 2 ? 2 : 4) + (s.example >= 7 ? 1 : 0);
}
// Odd counts go up by one, so 3 and 4 both give 4. The divisor and quotient rules below are only
// tabulated for even counts.
int RaisedToEven(int places) {
  return places % 2 == 1 ? places + 1 : places;
}

// --- Zero, one and the number itself ---

// A fraction below 1 with `places` decimals on a whole part of ExampleNo mod 3 digits.
void ExpectFractionWithWholePart(const Sample& s, const Printed& x, int places) {
  // With whole_digits = example mod 3, position 3 expects a zero whole part. Position 5 expects a
  // two-digit whole part from 11 to 99 that does not end in 0.
  EXPECT_EQ(x.Places(), places) << s.Describe();
  const int whole_digits = s.example % 3;
  if (whole_digits == 0) {
    EXPECT_EQ(x.whole, 0) << s.Describe();
  } else {
    EXPECT_TRUE(x.whole >= 1 && x.WholeDigits() == whole_digits && x.whole % 10 != 0)
        << s.Describe();
  }
}

// The quotient each trivial kind must print: 0 for 0 : x, the dividend for x : 1, and 1 for x : x.
enum class Quotient { kZero, kItself, kOne };

// After the fixed texts are checked, the places and whole part are checked on the operand that
// carries the number. That is the divisor for a zero quotient and the dividend otherwise.
void ExpectZeroItselfOrOne(const Sample& s, Quotient quotient, int places) {
  switch (quotient) {
    case Quotient::kZero:
      EXPECT_TRUE(s.a.text == "0" && s.answer.text == "0") << s.Describe();
      return ExpectFractionWithWholePart(s, s.b, places);
    case Quotient::kItself:
      EXPECT_TRUE(s.b.text == "1" && s.answer.text == s.a.text) << s.Describe();
      return ExpectFractionWithWholePart(s, s.a, places);
    case Quotient::kOne:
      EXPECT_TRUE(s.a.text == s.b.text && s.answer.text == "1") << s.Describe();
      return ExpectFractionWithWholePart(s, s.a, places);
  }
}

// Even cards carry one decimal more than FixedPlaces gives.
int PlacesByParity(const Sample& s) {
  return FixedPlaces(s) + (s.card % 2 == 0 ? 1 : 0);
}

void CheckZeroByFraction(const Sample& s) {
  ExpectZeroItselfOrOne(s, Quotient::kZero, PlacesByParity(s));
}
void CheckFractionByOne(const Sample& s) {
  ExpectZeroItselfOrOne(s, Quotient::kItself, PlacesByParity(s));
}
void CheckFractionByItself(const Sample& s) {
  ExpectZeroItselfOrOne(s, Quotient::kOne, PlacesByParity(s));
}

// The quotient is picked by card mod 8, so card 8 checks 0 : x and card 3 checks x : x. Cards with
// card mod 4 of 0 or 1 carry one extra decimal.
void CheckZeroOneOrItself(const Sample& s) {
  static constexpr Quotient kByCard[8] = {Quotient::kZero, Quotient::kItself, Quotient::kZero,
                                          Quotient::kOne,  Quotient::kZero,   Quotient::kOne,
                                          Quotient::kZero, Quotient::kItself};
  ExpectZeroItselfOrOne(s, kByCard[s.card % 8], FixedPlaces(s) + (s.card % 4 <= 1 ? 1 : 0));
}

// --- Whole numbers and one divided by fractions ---

void CheckWholeByWhole(const Sample& s) {
  // Entry k lists divisors below 1000 whose reciprocal ends after exactly k decimals. For example
  // 1 : 40 = 0,025 is in entry 3 and 1 : 625 = 0,0016 is in entry 4. Entry 0 is empty, so a place
  // count of 0 fails every check.
  static const std::set<int64_t> kDivisors[7] = {{},
                                                 {2, 5},
                                                 {4, 20, 25, 50},
                                                 {8, 40, 125, 200, 250, 500},
                                                 {16, 80, 400, 625},
                                                 {32, 160, 800},
                                                 {64, 320}};
  // This is an ASSERT so that a fractional operand stops the check before only its whole part is
  // read below.
  ASSERT_TRUE(s.a.IsWhole() && s.b.IsWhole() && !s.answer.IsWhole()) << s.Describe();
  const int64_t a = s.a.whole;
  const int64_t b = s.b.whole;
  std::set<int64_t> divisors = kDivisors[EvenFirstPlaces(s)];
  EXPECT_EQ(std::gcd(a, b), 1) << s.Describe();
  // On cards with card mod 4 of 2 or 3 the dividend is a mixed number over the divisor, so the
  // quotient has a whole part from 1 to 99.
  if (s.card % 4 >= 2) {
    EXPECT_TRUE(divisors.count(b) && s.answer.whole >= 1 && s.answer.whole <= 99) << s.Describe();
    return;
  }
  // One position per card holds the unit fraction 1 : b. For card 3 that is position 4, since (3 +
  // 1) mod 12 = 4.
  if ((s.card + 1) % 12 == s.example) {
    EXPECT_TRUE(divisors.count(b) && a == 1) << s.Describe();
    return;
  }
  // A divisor 2 is replaced by 5.
  if (divisors.erase(2)) divisors.insert(5);
  EXPECT_TRUE(divisors.count(b) && a >= 2 && a < b) << s.Describe();
}

// On cards with card mod 4 of 0 or 1 the divisor is 0,… with digits that are a pure power of 2 or
// 5. For example 1 : 0,25 = 4 leaves 0 quotient decimals, which is no more than 2.
void CheckOneByFraction(const Sample& s) {
  ASSERT_EQ(s.a.text, "1") << s.Describe();
  const int places = EvenFirstPlaces(s);
  if (s.card % 4 <= 1) {
    EXPECT_TRUE(s.b.whole == 0 && s.b.Places() == places && DigitsOf(s.b) < 1000 &&
                IsPowerOfTwoOrFive(DigitsOf(s.b)))
        << s.Describe();
    EXPECT_LE(s.answer.Places(), places) << s.Describe();
    return;
  }
  // Entries exist only for the raised counts 2, 4 and 6, and each quotient has raised - 1 or
  // raised decimals. For example 1 : 6,25 = 0,16 in entry 2, 1 : 62,5 = 0,016 in entry 4, and 1 :
  // 2,56 = 0,390625 in entry 6.
  static const std::set<std::string> kDivisors[7] = {{},
                                                     {},
                                                     {"1,25", "2,5", "6,25", "12,5"},
                                                     {},
                                                     {"1,6", "3,2", "62,5"},
                                                     {},
                                                     {"1,28", "2,56", "6,4", "12,8"}};
  const int raised = RaisedToEven(places);
  EXPECT_TRUE(kDivisors[raised].count(s.b.text)) << s.Describe();
  EXPECT_TRUE(s.answer.whole == 0 && s.answer.Places() >= raised - 1 && s.answer.Places() <= raised)
      << s.Describe();
}

// The digits of the divisor are a power of 2 or 5, times the common factor 3, 7 or 9 at even
// positions (always there when the divisor is above 1).
bool DivisorDigitsAllowed(const Sample& s, bool factor_always) {
  // At odd positions the divisor digits must be a pure power. At even positions, when
  // factor_always is set they must be 3, 7 or 9 times a pure power, for example 375 = 3 · 125;
  // otherwise a pure power is also accepted there.
  const int64_t digits = DigitsOf(s.b);
  if (IsPowerOfTwoOrFive(digits)) return s.example % 2 == 1 || !factor_always;
  if (s.example % 2 == 1) return false;
  for (int64_t factor : {3, 7, 9}) {
    if (digits % factor == 0 && IsPowerOfTwoOrFive(digits / factor)) return true;
  }
  return false;
}

// The dividend is a whole number of at least 2 in both branches; only the divisor and quotient
// rules differ.
void CheckWholeByFraction(const Sample& s) {
  ASSERT_TRUE(s.a.IsWhole() && s.a.whole >= 2) << s.Describe();
  const int places = EvenFirstPlaces(s);
  if (s.card % 4 <= 1) {
    const int raised = RaisedToEven(places);
    // Hundredths strictly between 100 and 10000 put the divisor between 1 and 100. Together with
    // at most four characters this allows texts like 1,25 or 12,5.
    const int64_t hundredths = s.b.Scaled(2);
    EXPECT_TRUE(hundredths > 100 && hundredths < 10000 && !s.b.IsWhole() && s.b.text.size() <= 4)
        << s.Describe();
    EXPECT_TRUE(DivisorDigitsAllowed(s, true)) << s.Describe();
    // An odd dividend not divisible by 5 shares no factor with the power of 2 or 5, and it must
    // exceed the divisor.
    EXPECT_TRUE(s.a.whole < 1000 && s.a.whole % 2 == 1 && s.a.whole % 5 != 0 &&
                s.a.Scaled(2) > hundredths)
        << s.Describe();
    if (s.example % 2 == 1) {
      EXPECT_LE(s.a.whole, 99) << s.Describe();
    }
    if (s.answer.IsWhole()) {
      EXPECT_EQ(raised, 2) << s.Describe();
    } else {
      EXPECT_TRUE(s.answer.Places() == raised || s.answer.Places() == raised - 1) << s.Describe();
    }
    return;
  }
  // The other cards divide by a fraction below 1 with 1 to `places` decimals, for example 0,008.
  EXPECT_TRUE(s.b.whole == 0 && s.b.Places() >= 1 && s.b.Places() <= places && DigitsOf(s.b) < 1000)
      << s.Describe();
  EXPECT_TRUE(DivisorDigitsAllowed(s, false)) << s.Describe();
  // At even positions the common factor, up to 9, multiplies a whole part of up to two digits,
  // which gives the bound 99 · 9.
  EXPECT_LE(s.a.whole, s.example % 2 == 1 ? 99 : 99 * 9) << s.Describe();
  // Below 1000, or 10000 from five places on; a quotient of exactly the bound may pass by its
  // binary value.
  EXPECT_LE(s.answer.whole, places >= 5 ? 10000 : 1000) << s.Describe();
  if (s.answer.IsWhole()) {
    // Only an unshifted divisor may leave a whole quotient.
    EXPECT_EQ(s.b.Places(), places) << s.Describe();
  } else if (s.card % 2 == 0) {
    EXPECT_EQ(s.answer.Places(), places) << s.Describe();
  } else {
    EXPECT_TRUE(s.answer.Places() == places || s.answer.Places() == places - 1) << s.Describe();
  }
}

// --- A fraction divided by a whole number ---

struct OverInteger {
  // Decimals the quotient must show.
  int places;
  bool zero_cards_upper;  // CardNo mod 8 of 4..7, else 0..3
  bool plain;             // the dividend keeps all places of the quotient
  // Otherwise the divisor is 2 to 9.
  bool two_digit_divisor;
  bool bounded;  // the dividend stays below 1000
};

void ExpectFractionOverInteger(const Sample& s, const OverInteger& e) {
  ASSERT_TRUE(s.b.IsWhole()) << s.Describe();
  if (e.two_digit_divisor) {
    EXPECT_NE(s.b.whole % 10, 0) << s.Describe();
    ExpectInRange(s, "two-digit divisor", s.b.whole, 11, 99);
  } else {
    ExpectInRange(s, "one-digit divisor", s.b.whole, 2, 9);
  }
  EXPECT_EQ(s.answer.Places(), e.places) << s.Describe();
  // A card is a zero card when its half of the card mod 8 range matches zero_cards_upper. For
  // example card 12 gives 4, so it is a zero card when zero_cards_upper is set.
  const bool zero_card = (s.card % 8 >= 4) == e.zero_cards_upper;
  // The quotient's significant digits cycle with card + position. For card 5, position 3 and 3
  // places: (8 mod 5) + 1 = 4.
  int digits = (s.card + s.example) % (e.places + 2) + 1;
  // On zero cards above two places, a quotient of one or two digits is raised to three, so that a
  // zero can sit between non-zero digits.
  if (e.places > 2 && zero_card && digits <= 2) digits = 3;
  EXPECT_EQ(s.answer.SignificantDigits(), digits) << s.Describe();
  if (e.plain || e.places == 1) {
    EXPECT_EQ(s.a.Places(), e.places) << s.Describe();
  } else {
    // A non-plain dividend shows one decimal fewer than the quotient. A dividend that scales to
    // exactly 10, such as 0,01 for three places, is rejected.
    EXPECT_TRUE(s.a.Places() == e.places - 1 && s.a.Scaled(e.places) != 10) << s.Describe();
  }
  if (zero_card && e.places >= 3) {
    EXPECT_TRUE(HasMiddleZero(s.answer)) << s.Describe();
  }
  if (e.bounded) {
    EXPECT_LT(s.a.whole, 1000) << s.Describe();
  }
}

void CheckFractionByOneDigit(const Sample& s) {
  // This uses even-first places and zero cards in the upper half, is plain on cards with card mod
  // 4 of 0 or 1, has a one-digit divisor and no bound on the dividend.
  ExpectFractionOverInteger(s, {EvenFirstPlaces(s), true, s.card % 4 <= 1, false, false});
}

void CheckFractionByTwoDigits(const Sample& s) {
  // This uses odd-first places and zero cards in the lower half, is plain on cards with card mod 4
  // of 2 or 3, has a two-digit divisor and a dividend below 1000.
  ExpectFractionOverInteger(s, {OddFirstPlaces(s), false, s.card % 4 >= 2, true, true});
}

void CheckFractionByOneOrTwoDigits(const Sample& s) {
  int places = EvenFirstPlaces(s);
  // Cards with card mod 4 of 2 or 3 never run with a single decimal, so 1 becomes 2.
  if (s.card % 4 >= 2 && places == 1) places = 2;
  // Half of the positions, chosen by (position + card) mod 12 >= 6, get a two-digit divisor.
  ExpectFractionOverInteger(s,
                            {places, true, s.card % 4 <= 1, (s.example + s.card) % 12 >= 6, true});
}

// --- A fraction divided by a fraction, whole quotient ---

void ExpectWholeQuotient(const Sample& s, int places, bool one_digit) {
  // The quotient must be 2 to 9, or 11 to 99 without a final 0. The divisor digits must not be 1,
  // which excludes 0,1 and 0,01.
  ASSERT_TRUE(s.answer.IsWhole()) << s.Describe();
  const int64_t q = s.answer.whole;
  if (one_digit) {
    ExpectInRange(s, "one-digit quotient", q, 2, 9);
  } else {
    EXPECT_NE(q % 10, 0) << s.Describe();
    ExpectInRange(s, "two-digit quotient", q, 11, 99);
  }
  EXPECT_EQ(s.b.Places(), places) << s.Describe();
  EXPECT_NE(DigitsOf(s.b), 1) << s.Describe();
  EXPECT_LT(s.a.whole, 1000) << s.Describe();
  // The dividend loses a place to a product ending in 0 exactly on the cards that want it.
  const bool one_fewer = places >= 2 && s.card % 8 >= 4;
  EXPECT_EQ(s.a.Places(), one_fewer ? places - 1 : places) << s.Describe();
}

void ExpectShortDivisor(const Sample& s, int places) {
  ExpectWholeQuotient(s, places, s.example % 4 < 2);
  // The divisor has a short digit count from 1 to 3. For 5 places at position 4 it needs 4 mod 3 +
  // 1 = 2 digits.
  EXPECT_EQ(s.b.SignificantDigits(), s.example % std::min(places, 3) + 1) << s.Describe();
}

void ExpectLongDivisor(const Sample& s, int places) {
  // Even counts drop to the odd count below. At 5 places the quotient is always one digit and the
  // divisor has six digits.
  if (places == 4 || places == 6) --places;
  ExpectWholeQuotient(s, places, s.example % 4 < 2 || places == 5);
  // At 3 places, position 2 expects a 5-digit divisor and position 3 a 4-digit one.
  const int digits = places == 5 ? 6 : places + (s.example % 2 == 1 ? 1 : 2);
  EXPECT_EQ(s.b.SignificantDigits(), digits) << s.Describe();
  const int64_t d = DigitsOf(s.b);
  const std::string text = std::to_string(d);
  // Divisor digits of five or more digits must contain "00", and four-digit ones must contain a 0.
  if (d >= 10000) {
    EXPECT_NE(text.find("00"), std::string::npos) << s.Describe();
  } else if (d >= 1000) {
    EXPECT_NE(text.find('0'), std::string::npos) << s.Describe();
  }
}

void CheckFractionsWholeQuotient(const Sample& s) {
  // Cards with card mod 4 of 2 or 3 get the short divisor and the other cards the long one, both
  // with odd-first places.
  if (s.card % 4 >= 2) return ExpectShortDivisor(s, OddFirstPlaces(s));
  ExpectLongDivisor(s, OddFirstPlaces(s));
}

// --- A fraction divided by a fraction, fractional quotient ---

// The dividend keeps places + 1 decimals; with s = 3 (two zeros or more) it may keep fewer.
void ExpectDividendPlaces(const Sample& s, int places, int excess) {
  // The excess is the decimals of quotient plus divisor beyond `places`. Only an excess of 3
  // relaxes the dividend's places to at most places + 1.
  if (excess == 3) {
    EXPECT_LE(s.a.Places(), places + 1) << s.Describe();
  } else {
    EXPECT_EQ(s.a.Places(), places + 1) << s.Describe();
  }
}

// A quotient with one whole digit (ExampleNo mod 4 below 2) or two, and `places` decimals.
void ExpectMixedQuotient(const Sample& s, int places) {
  ASSERT_FALSE(s.answer.IsWhole()) << s.Describe();
  EXPECT_TRUE(s.answer.whole >= 1 && s.answer.WholeDigits() == (s.example % 4 < 2 ? 1 : 2) &&
              s.answer.Places() == places)
      << s.Describe();
}

// A divisor of `digits` digits and `places` decimals with no zero after the comma in front.
void ExpectDivisor(const Sample& s, int digits, int places) {
  EXPECT_TRUE(s.b.SignificantDigits() == digits && s.b.Places() == places &&
              (s.b.whole > 0 || s.b.LeadingZeros() == 0))
      << s.Describe();
}

void ExpectBranchA(const Sample& s, int places) {
  // Odd positions give the quotient one more decimal. For 2 places at position 5 the quotient has
  // 3 decimals, and case 2 then picks the divisor's places from the size of the quotient's whole
  // part.
  const int quotient_places = s.example % 2 + places;
  ExpectMixedQuotient(s, quotient_places);
  int divisor_places = 1;
  switch (s.example % 3) {
    case 0:
      divisor_places = 2;
      EXPECT_TRUE(s.b.whole == 0 && s.b.Places() == 2 && s.b.LeadingZeros() == 0) << s.Describe();
      break;
    case 1:
      // A one-decimal divisor other than 0,1, which would only shift the comma.
      EXPECT_TRUE(s.b.whole == 0 && s.b.Places() == 1 && s.b.text != "0,1") << s.Describe();
      break;
    default:
      // With a whole part of 10 or more the single-digit divisor moves to the hundredths, for
      // example 0,03 instead of 0,3.
      divisor_places = s.answer.whole >= 10 ? 2 : 1;
      EXPECT_TRUE(s.b.whole == 0 && s.b.Places() == divisor_places &&
                  s.b.SignificantDigits() == 1 && DigitsOf(s.b) >= 2)
          << s.Describe();
      break;
  }
  EXPECT_TRUE(s.a.whole < 1000 && s.a.Scaled(s.a.Places()) > Pow10(s.a.Places())) << s.Describe();
  ExpectDividendPlaces(s, places, quotient_places + divisor_places - places);
}

void ExpectBranchB(const Sample& s, int places) {
  // The quotient is 0,… with places + 1 decimals and digits other than 1.
  EXPECT_TRUE(s.answer.whole == 0 && s.answer.Places() == places + 1 && DigitsOf(s.answer) != 1)
      << s.Describe();
  // Position mod 3 of 1 uses a 2-digit divisor with 1 decimal. Mod 2 uses 3 digits with 1 decimal,
  // and mod 0 uses 3 digits with 2 decimals, which is the excess-3 case.
  const int excess = s.example % 3 == 0 ? 3 : 2;
  if (s.example % 3 == 1) {
    ExpectDivisor(s, 2, 1);
  } else {
    ExpectDivisor(s, 3, excess - 1);
  }
  EXPECT_LT(s.a.whole, 100) << s.Describe();
  ExpectDividendPlaces(s, places, excess);
}

void ExpectBranchC(const Sample& s, int places) {
  ExpectMixedQuotient(s, s.example % 2 + places);
  // The divisor has 2 decimals when position mod 3 is 0 and 1 otherwise. It has 2 digits when
  // position mod 3 is 1 and 3 otherwise.
  const int divisor_places = s.example % 3 == 0 ? 2 : 1;
  ExpectDivisor(s, s.example % 3 == 1 ? 2 : 3, divisor_places);
  EXPECT_LT(s.a.whole, 1000) << s.Describe();
  ExpectDividendPlaces(s, places, divisor_places + s.example % 2);
}

void ExpectBranchD(const Sample& s, int places) {
  EXPECT_TRUE(s.answer.whole == 0 && DigitsOf(s.answer) != 1) << s.Describe();
  // The decimals go either to the quotient (a divisor with 1 place) or to the divisor (a quotient
  // with 1 place), with places + 1 in the other.
  EXPECT_TRUE((s.b.Places() == 1 && s.answer.Places() == places + 1) ||
              (s.b.Places() == places + 1 && s.answer.Places() == 1))
      << s.Describe();
  EXPECT_TRUE(DigitsOf(s.b) != 1 && DigitsOf(s.b) < 1000) << s.Describe();
  EXPECT_EQ(s.a.Places(), places + 1) << s.Describe();
  // Never 0,1 ... 0,00001; the millionths (1 in them) pass.
  EXPECT_TRUE(DigitsOf(s.a) != 1 || s.a.Places() == 6) << s.Describe();
}

void ExpectFractionalBranch(const Sample& s, int branch, int places) {
  // Branch numbers 1 to 3 pick A to C; any other value, such as 0 from card mod 4, picks D.
  switch (branch) {
    case 1:
      return ExpectBranchA(s, places);
    case 2:
      return ExpectBranchB(s, places);
    case 3:
      return ExpectBranchC(s, places);
    default:
      return ExpectBranchD(s, places);
  }
}

void CheckFractionsFractionalQuotient(const Sample& s) {
  // Card 4 gives 4 mod 4 = 0 and so runs branch D.
  ExpectFractionalBranch(s, s.card % 4, PositionPlaces(s));
}

void CheckFractionsWholeOrFractional(const Sample& s) {
  // Cards with card mod 20 of 0, 5, 10 and 15 are exactly the multiples of 5, so the fallthrough
  // case only sees card mod 5 of 1 to 4, which maps to branches A to D.
  switch (s.card % 20) {
    case 0:
    case 5:
      return ExpectShortDivisor(s, OddFirstPlaces(s));
    case 10:
    case 15:
      return ExpectLongDivisor(s, OddFirstPlaces(s));
    default:
      return ExpectFractionalBranch(s, s.card % 5, PositionPlaces(s));
  }
}

// --- Powers of ten ---

enum class Way { kMixed, kInteger, kFraction, kTens };

// `dividend` is divided by 10^k, built the way `way` says with IntT = places; `e` is the power
// of the tens way.
void ExpectByPower(const Sample& s, const Printed& dividend, int k, Way way, int places, int e) {
  ASSERT_GE(k, 1) << s.Describe();
  // The fraction keeps places - (position mod places) digits. For 3 places at position 4 that is
  // 2.
  const int fraction_places = places - s.example % places;
  // When (position + card) mod 6 is 0, 1 or 2, the power is one higher.
  const int smaller_power = (s.example + s.card) % 6 > 2 ? 0 : 1;
  switch (way) {
    case Way::kInteger:
      EXPECT_TRUE(dividend.IsWhole() && dividend.whole != 1 && dividend.whole % 10 != 0 &&
                  dividend.WholeDigits() == 3 - s.example % 3 && k == places + smaller_power)
          << s.Describe();
      return;
    case Way::kTens: {
      // The tens way is a 1- to 3-digit number followed by a single 0, for example 470, and the
      // power counts from e.
      const int64_t tenth = dividend.whole / 10;
      EXPECT_TRUE(dividend.IsWhole() && dividend.whole % 10 == 0 && tenth != 1 && tenth % 10 != 0 &&
                  std::to_string(tenth).size() == static_cast<size_t>(3 - s.example % 3) &&
                  k == e + smaller_power)
          << s.Describe();
      return;
    }
    case Way::kFraction: {
      // Scaled down by 10, 100 or 1000 at most, the power staying 10 or more.
      const int shift = dividend.Places() - fraction_places;
      EXPECT_TRUE(
          dividend.whole == 0 && dividend.SignificantDigits() == fraction_places && shift >= 0 &&
          shift <= 3 &&
          (k + shift == places - fraction_places || k + shift == places - fraction_places + 1))
          << s.Describe();
      return;
    }
    case Way::kMixed: {
      const int whole_digits = dividend.WholeDigits();
      // At level 1 the whole part's digit count is fixed by position; at other levels 1 to 3
      // digits pass.
      const bool whole_allowed =
          s.level == 1 ? whole_digits == 3 - s.example % 3 : whole_digits >= 1 && whole_digits <= 3;
      EXPECT_TRUE(dividend.whole >= 1 && dividend.whole % 10 != 0 && whole_allowed &&
                  dividend.Places() == fraction_places &&
                  (k == places - fraction_places || k == places - fraction_places + 1))
          << s.Describe();
      return;
    }
  }
}

// A division by 10^k, or by 10^-k of the dividend divided by 10^k first: the dividend as built
// is then the quotient.
void ExpectPowerOfTen(const Sample& s, Way way, bool negative, int e) {
  // A divisor that is no power of ten gives k = 0, which fails the ASSERT in ExpectByPower.
  const int k = PowerOfTenExponent(s.b, negative);
  ExpectByPower(s, negative ? s.answer : s.a, k, way, FixedPlaces(s), e);
}

void CheckByPowerOfTen(const Sample& s) {
  static constexpr Way kWays[4] = {Way::kMixed, Way::kInteger, Way::kFraction, Way::kTens};
  const int places = FixedPlaces(s);
  // Only set 5 kind 12 divides by 10^-k here. Set 6 kind 12 has its own check below.
  const bool negative = s.kind == 12;
  // For kind 11, card 1 gives (11 + 1) mod 4 = 0, the mixed way, and card 3 gives 2, the fraction
  // way. The tens way starts from places for a negative power and from places + 1 otherwise.
  ExpectPowerOfTen(s, kWays[(s.kind + s.card) % 4], negative, negative ? places : places + 1);
}

void CheckByPowerOfTenEitherSign(const Sample& s) {
  static constexpr Way kWays[8] = {Way::kTens,    Way::kMixed,    Way::kMixed,    Way::kInteger,
                                   Way::kInteger, Way::kFraction, Way::kFraction, Way::kTens};
  const int places = FixedPlaces(s);
  // Even cards use negative powers. Only cards with card mod 8 of 0 start the tens power at
  // places, so card 7, also on the tens way, starts at places + 1.
  ExpectPowerOfTen(s, kWays[s.card % 8], s.card % 2 == 0, s.card % 8 == 0 ? places : places + 1);
}

class DivisionKind : public test::KindTest {};

TEST_P(DivisionKind, KeepsItsPromisesOnEveryCardPositionAndLevel) {
  CheckEveryExample();
}

// Several sets share one check, for example CheckWholeByWhole for set 5 kind 4 and set 6 kind 8. A
// change to a check therefore applies to every kind listed with it.
INSTANTIATE_TEST_SUITE_P(
    AllDivisionKinds, DivisionKind,
    ::testing::Values(
        test::KindCase{"Set5Kind1ZeroByFraction", 5, 1, CheckZeroByFraction},
        test::KindCase{"Set5Kind2FractionByOne", 5, 2, CheckFractionByOne},
        test::KindCase{"Set5Kind3FractionByItself", 5, 3, CheckFractionByItself},
        test::KindCase{"Set5Kind4WholeByWhole", 5, 4, CheckWholeByWhole},
        test::KindCase{"Set5Kind5OneByFraction", 5, 5, CheckOneByFraction},
        test::KindCase{"Set5Kind6WholeByFraction", 5, 6, CheckWholeByFraction},
        test::KindCase{"Set5Kind7FractionByOneDigit", 5, 7, CheckFractionByOneDigit},
        test::KindCase{"Set5Kind8FractionByTwoDigits", 5, 8, CheckFractionByTwoDigits},
        test::KindCase{"Set5Kind9FractionsWholeQuotient", 5, 9, CheckFractionsWholeQuotient},
        test::KindCase{"Set5Kind10FractionsFractionalQuotient", 5, 10,
                       CheckFractionsFractionalQuotient},
        test::KindCase{"Set5Kind11ByPositivePowerOfTen", 5, 11, CheckByPowerOfTen},
        test::KindCase{"Set5Kind12ByNegativePowerOfTen", 5, 12, CheckByPowerOfTen},
        test::KindCase{"Set6Kind7ZeroOneOrItself", 6, 7, CheckZeroOneOrItself},
        test::KindCase{"Set6Kind8WholeByWhole", 6, 8, CheckWholeByWhole},
        test::KindCase{"Set6Kind9WholeByFraction", 6, 9, CheckWholeByFraction},
        test::KindCase{"Set6Kind10FractionByOneOrTwoDigits", 6, 10, CheckFractionByOneOrTwoDigits},
        test::KindCase{"Set6Kind11FractionsWholeOrFractional", 6, 11,
                       CheckFractionsWholeOrFractional},
        test::KindCase{"Set6Kind12ByPowerOfTenEitherSign", 6, 12, CheckByPowerOfTenEitherSign},
        test::KindCase{"Set7Kind10FractionByOneOrTwoDigits", 7, 10, CheckFractionByOneOrTwoDigits},
        test::KindCase{"Set7Kind11FractionsWholeOrFractional", 7, 11,
                       CheckFractionsWholeOrFractional},
        test::KindCase{"Set7Kind12WholeByFraction", 7, 12, CheckWholeByFraction}),
    test::KindCaseName);

}  // namespace
}  // namespace dc
