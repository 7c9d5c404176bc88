// The order of draws of the division kinds whose loops mix values drawn once with values drawn
// on every pass, or draw only under a condition. Each test replays the expected sequence on a
// copy of the record with the same seed, with whole-number arithmetic of its own; the two must
// give the same printed operands and leave the generator at the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/decimal/decimal_text.h"
#include "core/run/decimal_blocks.h"
#include "generators/dispatch_table.h"
#include "generators/multiplication/multiplication_blocks.h"
#include "support/draw_replay.h"

namespace dc {
namespace {

using test::Record;

using test::kReplaySeeds;

void ExpectSamePrinted(RunContext& ctx, RunContext& replay, const std::string& a,
                       const std::string& b, uint64_t seed) {
  EXPECT_EQ(DecimalText(ctx.OperandA), a) << "seed " << seed;
  EXPECT_EQ(DecimalText(ctx.OperandB), b) << "seed " << seed;
  EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;
}

// digits / 10^places as the cards print it.
std::string Decimal(int64_t digits, int places) {
  return DecimalText(OverPowerOfTen(digits, places));
}

// Set 5 kind 4: the divisor from the reciprocal pair, drawn until below 1000; then the numerator
// until in lowest terms; then, for a mixed number, the number of digits and the whole part.
TEST(DivisionDrawOrder, WholeByWholeDrawsDivisorThenNumeratorThenWholePart) {
  struct Case {
    int card;
    int level;
    int example;
  };
  // Card 2, level 1: 1 place, a mixed number; card 4, level 2: 3 places, a proper fraction
  // (position 5 would be 1 : divisor); card 3, level 2: 4 places, a mixed number.
  for (const Case c : {Case{2, 1, 3}, {4, 2, 1}, {3, 2, 8}}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(c.card, c.example, c.level, seed);
      RunContext replay = ctx;
      MakeExample(ctx, 5, 4);

      const int places = 2 * c.level - (c.card % 2 == 0 ? 1 : 0);
      int divisor = 0;
      do {
        ReciprocalPair(replay, places);
        divisor = static_cast<int>(Round(replay.OperandB));
      } while (divisor >= 1000);
      int64_t dividend = 0;
      if (c.card % 4 <= 1) {
        if (divisor == 2) divisor = 5;
        int numerator = 0;
        do {
          numerator = replay.Random(divisor - 2) + 2;
        } while (std::gcd(numerator, divisor) != 1);
        dividend = numerator;
      } else {
        int numerator = 1;
        if (divisor != 2) {
          do {
            numerator = replay.Random(divisor - 1) + 1;
          } while (std::gcd(numerator, divisor) != 1);
        }
        const int whole = test::ReplayRandomDigits(replay, replay.Random(2) + 1);
        dividend = int64_t{whole} * divisor + numerator;
      }
      SCOPED_TRACE("card " + std::to_string(c.card));
      ExpectSamePrinted(ctx, replay, std::to_string(dividend), std::to_string(divisor), seed);
    }
  }
}

// Set 5 kind 6 below 1 (cards 6 and 7, level 3: 5 and 6 places): per pass the divisor, the
// common factor (even positions, small divisors), the digits of the dividend, the shift of the
// divisor (a draw only when it has a zero after the comma to give up) and, for a fractional
// quotient, r.
TEST(DivisionDrawOrder, WholeByFractionBelowOneDrawsTheShiftAndROnlyWhenTheyCount) {
  for (const int card : {6, 7}) {
    for (const int example : {2, 3}) {
      for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
        RunContext ctx = Record(card, example, 3, seed);
        RunContext replay = ctx;
        MakeExample(ctx, 5, 6);

        const int places = card % 2 == 0 ? 5 : 6;
        const int64_t scale = OneThenZeros(places + 1);
        std::vector<int64_t> candidates;
        for (int64_t power = 2; power < scale; power *= 2) candidates.push_back(power);
        for (int64_t power = 5; power < scale; power *= 5) candidates.push_back(power);
        int64_t digits = 0;
        int64_t whole = 0;
        int divisor_places = 0;
        for (;;) {
          digits = candidates[replay.Random(static_cast<int>(candidates.size()))];
          int factor = 1;
          if (example % 2 == 0 && digits * 10 < 3 * scale) {
            do {
              factor = replay.Random(8) + 2;
            } while (factor % 2 == 0 || factor % 5 == 0);
          }
          digits *= factor;
          whole = int64_t{test::ReplayRandomDigits(replay, replay.Random(2) + 1)} * factor;
          divisor_places = places;
          bool shifted = false;
          const int to_first_digit = digits < scale ? places - DecimalLength(digits) + 1 : 0;
          if (to_first_digit > 0 && replay.Random(3) < 2) {
            divisor_places -= replay.Random(to_first_digit);
            shifted = true;
          }
          // The quotient whole * 10^divisor_places / digits in lowest terms.
          int64_t numerator = whole * OneThenZeros(divisor_places + 1);
          int64_t denominator = digits;
          const int64_t common = std::gcd(numerator, denominator);
          numerator /= common;
          denominator /= common;
          const int64_t largest = places >= 5 ? 10000 : 1000;
          if (digits >= OneThenZeros(divisor_places + 1) || whole <= 1 || digits >= 1000 ||
              numerator >= largest * denominator) {
            continue;
          }
          if (denominator == 1) {
            if (!shifted) break;
            continue;
          }
          int twos = 0;
          int fives = 0;
          for (; denominator % 2 == 0; denominator /= 2) ++twos;
          for (; denominator % 5 == 0; denominator /= 5) ++fives;
          const int quotient_places = std::max(twos, fives);
          const int r = replay.Random(card % 2 + 1);
          if (quotient_places == places - r) break;
        }
        SCOPED_TRACE("card " + std::to_string(card) + " position " + std::to_string(example));
        ExpectSamePrinted(ctx, replay, std::to_string(whole), Decimal(digits, divisor_places),
                          seed);
      }
    }
  }
}

// Set 5 kind 7 on card 12, level 2 (3 places, a zero card, plain test), at positions whose
// quotient would have one or two digits: each pass draws those digits, then three digits
// instead, then the divisor.
TEST(DivisionDrawOrder, ZeroCardRedrawsShortQuotientDigitsBeforeTheDivisor) {
  for (const int example : {3, 4}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(12, example, 2, seed);
      RunContext replay = ctx;
      MakeExample(ctx, 5, 7);

      int digits = 0;
      int divisor = 0;
      do {
        digits = test::ReplayRandomDigits(replay, (12 + example) % 5 + 1);
        digits = test::ReplayRandomDigits(replay, 3);
        divisor = replay.Random(8) + 2;
      } while (digits * divisor % 10 == 0 || std::to_string(digits).find('0') == std::string::npos);
      ExpectSamePrinted(ctx, replay, Decimal(int64_t{digits} * divisor, 3), std::to_string(divisor),
                        seed);
    }
  }
}

// Set 5 kind 10 on card 4 (branch D), level 1: the divisor places, the number of its digits and
// the digits, the quotient places, the number of their digits and the digits, all on every pass;
// Random(0) is a draw too.
TEST(DivisionDrawOrder, BranchDDrawsPlacesThenDigitsOfDivisorThenOfQuotient) {
  for (const int example : {1, 6, 11}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(4, example, 1, seed);
      RunContext replay = ctx;
      MakeExample(ctx, 5, 10);

      int divisor_places = 0;
      int divisor = 0;
      int quotient_places = 0;
      int quotient = 0;
      for (;;) {
        divisor_places = replay.Random(2) + 1;
        divisor = test::ReplayRandomDigits(replay, replay.Random(divisor_places) + 1);
        quotient_places = replay.Random(2) + 2 - divisor_places;
        quotient = test::ReplayRandomDigits(replay, replay.Random(quotient_places) + 1);
        const int p = divisor * quotient;
        if (quotient == 1 || divisor == 1 || quotient_places == 0 || p == 10) continue;
        if (quotient_places + divisor_places == 3 && p % 10 == 0 && p % 100 != 0) break;
      }
      ExpectSamePrinted(ctx, replay, Decimal(int64_t{divisor} * quotient, 3),
                        Decimal(divisor, divisor_places), seed);
    }
  }
}

// Set 5 kind 11 by a fraction (card 3) and by a mixed number (card 1), level 3 / 2: the power is
// drawn until positive, then the digits of the fraction, then the scaling or the whole part.
TEST(DivisionDrawOrder, PowerOfTenDrawsPowerThenFractionThenScalingOrWholePart) {
  struct Case {
    int card;
    int level;
    int example;
  };
  for (const Case c : {Case{3, 3, 4}, {3, 3, 5}, {1, 2, 3}, {1, 2, 7}}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(c.card, c.example, c.level, seed);
      RunContext replay = ctx;
      MakeExample(ctx, 5, 11);

      const int places = 2 * c.level - 1;
      const int fraction_places = places - c.example % places;
      int power = 0;
      do {
        power = replay.Random(2) + places - fraction_places;
      } while (power <= 0);
      const int fraction = test::ReplayRandomDigits(replay, fraction_places);
      std::string dividend;
      if (c.card % 4 == 3) {
        int shift = 0;
        for (const int step : {2, 1}) {
          if (power > step && replay.Random(2) == 1) {
            shift += step;
            power -= step;
          }
        }
        dividend = Decimal(fraction, fraction_places + shift);
      } else {
        const int whole = test::ReplayRandomDigits(replay, replay.Random(3) + 1);
        dividend =
            Decimal(int64_t{whole} * OneThenZeros(fraction_places + 1) + fraction, fraction_places);
      }
      SCOPED_TRACE("card " + std::to_string(c.card));
      ExpectSamePrinted(ctx, replay, dividend, std::to_string(OneThenZeros(power + 1)), seed);
    }
  }
}

}  // namespace
}  // namespace dc
