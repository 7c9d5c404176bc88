// The order of draws of the addition kinds whose loops mix values drawn once with values drawn
// on every pass. Each test replays the expected sequence on a copy of the record with the same
// seed; the two must give the same operands and leave the generator at the same place.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/run/decimal_blocks.h"
#include "generators/addition/addition_blocks.h"
#include "generators/dispatch_table.h"
#include "support/draw_replay.h"

namespace dc {
namespace {

using test::Exchanged;
using test::ExpectSameRun;
using test::Record;

using test::kReplaySeeds;

// Addition set kind 11, level 2, card 7 (CardNo mod 5 = 2: IntA Random(10), IntB Random(900) +
// 100, places 1 and 3): the whole parts (IntA, then IntB), the fraction of B, the fraction of
// A, then the exchange.
TEST(AdditionDrawOrder, EqualLengthDrawsWholePartsThenBThenA) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(7, 1, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 11);

    const int whole_a = replay.Random(10);
    const int whole_b = replay.Random(900) + 100;
    test::ReplayMakeFraction(replay, whole_b, 1, 1);
    const double b = replay.OperandA;
    test::ReplayMakeFraction(replay, whole_a, 3, 3);
    ExpectSameRun(ctx, replay, Exchanged(replay, replay.OperandA, b), seed);
  }
}

// Addition set kind 1, level 2, card 3 (CardNo mod 4 = 3: 4 places, Random(2) + 2 digits): the
// number of digits, the fraction, then the exchange.
TEST(AdditionDrawOrder, SumOfOneDrawsTheDigitCountBeforeTheFraction) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(3, 5, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 1);

    const int digits = replay.Random(2) + 2;
    test::ReplayMakeFraction(replay, 0, 4, digits);
    ExpectSameRun(ctx, replay, Exchanged(replay, replay.OperandA, replay.Complement), seed);
  }
}

// The sum of the fractions is drawn once; each pass draws the branch and then the fraction.
TEST(AdditionDrawOrder, ReduciblePairDrawsTheSumOnceAndTheBranchOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(1, 1, 2, seed);
    RunContext replay = ctx;
    AdditionPair(ctx, 4, 7, 3, 1);

    const int h = test::ReplayRandomDigits(replay, 1) * 100;
    int g = 0;
    int f = 0;
    int lend_a = 0;
    int lend_b = 0;
    do {
      if (replay.Random(2) == 1) {
        g = replay.Random(h) + 1;
        f = h - g;
        lend_a = lend_b = 0;
      } else {
        g = replay.Random(1000 + h) + 1;
        lend_a = g >= 1000 ? 1 : 0;
        f = 1000 + h - g;
        lend_b = f >= 1000 ? 1 : 0;
      }
    } while (f % 10 == 0);
    EXPECT_EQ(Round(static_cast<long double>(ctx.OperandA) * 1000), g + (4 - lend_a) * 1000);
    EXPECT_EQ(Round(static_cast<long double>(ctx.OperandB) * 1000), f + (7 - lend_b) * 1000);
    EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;
  }
}

// Addition set kind 2, level 2, card 2: T once, the whole parts until their lengths match, then
// the number of digits, the fraction and the exchange.
TEST(AdditionDrawOrder, WholeSumDrawsTotalOnceThenWholePartsThenDigits) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(2, 4, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 2);

    const int total = (replay.Random(7) + 3) * 100;
    int whole_a = 0;
    int whole_b = 0;
    do {
      whole_a = replay.Random(total) + 1;
      whole_b = total - whole_a;
    } while (DecimalLength(whole_a - 1) != DecimalLength(whole_b));
    const int digits = replay.Random(2) + 2;
    test::ReplayMakeFraction(replay, whole_a - 1, 4, digits);
    const double b = static_cast<double>(whole_b + static_cast<long double>(replay.Complement));
    ExpectSameRun(ctx, replay, Exchanged(replay, replay.OperandA, b), seed);
  }
}

// Addition set kind 3, level 2, card 1: the number of digits of B is drawn anew on every pass,
// before B.
TEST(AdditionDrawOrder, SmallSumDrawsDigitsOfBOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(1, 2, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 3);

    double a = 0;
    double b = 0;
    for (;;) {
      test::ReplayMakeFraction(replay, 0, 3, replay.Random(2) + 1);
      b = replay.OperandA;
      test::ReplayMakeFraction(replay, 0, 3, 3);
      a = replay.OperandA;
      const long double sum = static_cast<long double>(a) + b;
      if (sum < 0.95L && Round(sum * 1000) % 10 == 0) break;
    }
    ExpectSameRun(ctx, replay, Exchanged(replay, a, b), seed);
  }
}

// Addition set kind 3, level 2, card 3: a failed last-digit test starts again from j, while a
// too small sum redraws only the second numerator.
TEST(AdditionDrawOrder, SumJustAboveOneRedrawsOnlyTheSecondNumeratorUntilAboveOne) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(3, 7, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 3);

    int first = 0;
    int second = 0;
    do {
      const int j = replay.Random(2) + 1;
      first = j == 1 ? replay.Random(8) + 2 : replay.Random(90) + 10;
      do {
        second = j == 1 ? replay.Random(8) + 992 : replay.Random(98) + 902;
      } while (first + second <= 1000);
    } while (first % 10 == 0 || second % 10 == 0);
    const double a = static_cast<double>(static_cast<long double>(first) / 1000);
    const double b = static_cast<double>(static_cast<long double>(second) / 1000);
    ExpectSameRun(ctx, replay, Exchanged(replay, a, b), seed);
  }
}

// Addition set kind 7, level 2, odd card: whole parts once; the places of A are drawn again on
// every pass of the carry loop.
TEST(AdditionDrawOrder, MorePlacesInSecondDrawsPlacesOfAOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(5, 3, 2, seed);  // s = 12: B has 4 places
    RunContext replay = ctx;
    MakeExample(ctx, 1, 7);

    test::ReplayAddWholePair(replay, 12);
    for (;;) {
      const int places = replay.Random(3) + 1;
      test::ReplayMakeFraction(replay, replay.IntB, 4, 4);
      replay.OperandB = replay.OperandA;
      test::ReplayMakeFraction(replay, replay.IntA, places, places);
      if (static_cast<long double>(replay.OperandA) + replay.OperandB - replay.IntA - replay.IntB >
          1.0L) {
        break;
      }
    }
    EXPECT_EQ(ctx.IntA, replay.IntA);
    EXPECT_EQ(ctx.IntB, replay.IntB);
    ExpectSameRun(ctx, replay, {replay.OperandA, replay.OperandB}, seed);
  }
}

// Addition set kind 12, level 2, card 3: the lengths are drawn once, the two fractions on every
// pass until the scaled sum is above 1.05.
TEST(AdditionDrawOrder, ZerosAfterCommaDrawLengthsOnceAndFractionsOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(3, 9, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 1, 12);

    const int digits = replay.Random(2) + 1;
    const int zeros = 3 - digits;
    const int digits_of_a = replay.Random(digits) + 1;
    double a = 0;
    double b = 0;
    do {
      test::ReplayMakeFraction(replay, 0, 3, digits);
      b = replay.OperandA;
      test::ReplayMakeFraction(replay, 0, zeros + digits_of_a, digits_of_a);
      a = replay.OperandA;
    } while (!((static_cast<long double>(a) + b) * OneThenZeros(zeros + 1) > 1.05L));
    ExpectSameRun(ctx, replay, Exchanged(replay, a, b), seed);
  }
}

// Addition-and-subtraction set kind 1 on even cards, level 3: each pass draws the total and then
// the shorter addend; (CardNo + kind) div 2 mod 3 picks how the total is drawn.
TEST(AdditionDrawOrder, MixedWholeSumDrawsTotalThenShorterAddendOnEveryPass) {
  struct Case {
    int card;
    int places;  // c: the addends have c - 2 decimals
    int form;    // (card + 1) div 2 mod 3
  };
  for (const Case& c : {Case{2, 8, 1}, Case{4, 7, 2}, Case{6, 8, 0}}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(c.card, 3, 3, seed);
      RunContext replay = ctx;
      MakeExample(ctx, 3, 1);

      int total = 0;
      int first = 0;
      do {
        switch (c.form) {
          case 1:
            total = OneThenZeros(c.places) * (replay.Random(8) + 2);
            break;
          case 2:
            total = OneThenZeros(c.places + 1) * (replay.Random(8) + 2);
            break;
          default:
            total = OneThenZeros(c.places) * test::ReplayRandomDigits(replay, 2);
            break;
        }
        first = test::ReplayRandomDigits(replay, DecimalLength(total) - 3 % 5);
      } while (!(first < total && DecimalLength(total - 1) == DecimalLength(total - first)));
      const long double scale = OneThenZeros(c.places - 1);
      const double a = static_cast<double>(first / scale);
      const double b = static_cast<double>((total - first) / scale);
      SCOPED_TRACE("card " + std::to_string(c.card));
      ExpectSameRun(ctx, replay, Exchanged(replay, a, b), seed);
    }
  }
}

}  // namespace
}  // namespace dc
