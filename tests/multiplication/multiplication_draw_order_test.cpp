// The order of draws of the multiplication kinds whose loops mix values drawn once with values
// drawn on every pass. Each test replays the expected sequence on a copy of the record with the
// same seed; the two must give the same factors and leave the generator at the same place.
#include <gtest/gtest.h>

#include <utility>

#include "core/run/decimal_blocks.h"
#include "generators/dispatch_table.h"
#include "generators/multiplication/multiplication_blocks.h"
#include "support/draw_replay.h"

namespace dc {
namespace {

using test::Exchanged;
using test::ExpectSameRun;
using test::Record;

using test::kReplaySeeds;

double Times(long double factor, double operand) {
  return static_cast<double>(factor * operand);
}

int DrawUntil(RunContext& replay, IntRange range, bool (*refused)(int)) {
  int value = 0;
  do {
    value = DrawFrom(replay, range);
  } while (refused(value));
  return value;
}

// Phase 1 draws the orientation on every pass ((4, 6) refuses the second one); phase 2 draws
// the doubling, the factor 5, then h, k and t, each until it fits, before any is applied.
TEST(MultiplicationDrawOrder, IntegerProductPairDrawsOrientationThenEveryMultiplier) {
  // (4, 4) leaves no room for the factor 5, whose draw is still made.
  for (const auto& [a, b] : {std::pair{1, 2}, std::pair{4, 6}, std::pair{4, 4}}) {
    for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
      RunContext ctx = Record(1, 5, 1, seed);
      RunContext replay = ctx;
      IntegerProductPair(ctx, a, b);

      const int p = 1 << (a + b);
      int q = 1;
      for (int i = 0; i < a + b; ++i) q *= 5;
      const long double limit = b >= 6 ? 300.0L : 100.0L;
      double fa = 0;
      double fb = 0;
      do {
        const bool first = replay.Random(2) == 0;
        fa = OverPowerOfTen(p, first ? a : b);
        fb = OverPowerOfTen(q, first ? b : a);
      } while (!(fa < limit && fb < limit));
      const bool doubled = replay.Random(2) == 0;
      const bool five = replay.Random(2) == 0;
      const int h = DrawUntil(replay, {10, 99}, [](int v) { return v % 5 == 0; });
      const int k = DrawUntil(replay, {2, 9}, [](int v) { return v % 5 == 0; });
      const int t = DrawUntil(replay, {2, 9}, [](int v) { return v % 2 == 0 || v % 5 == 0; });
      const int numerator = doubled ? 2 * p : p;
      if (doubled) fa = Times(2, fa);
      if (five && 5 * static_cast<long double>(fb) < 100) fb = Times(5, fb);
      if (numerator * h <= 1024) {
        fa = Times(h, fa);
      } else if (numerator * k <= 1024) {
        fa = Times(k, fa);
      }
      if (static_cast<long double>(fa) * fb * t < 10 && t * static_cast<long double>(fb) < 100) {
        fb = Times(t, fb);
      }
      ExpectSameRun(ctx, replay, {fa, fb}, seed);
    }
  }
}

// Multiplication set kind 4, level 1, card 4 (one place): every pass draws the pair, the factor
// (only for a cofactor below 5) and the whole part.
TEST(MultiplicationDrawOrder, ReciprocalWithWholePartDrawsFactorOnlyForSmallCofactors) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(4, 3, 1, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 4);

    int whole_factor = 0;
    double fraction = 0;
    do {
      ReciprocalPair(replay, 1);
      whole_factor = static_cast<int>(Round(replay.OperandB));
      if (whole_factor < 5) whole_factor *= replay.Random(8) + 2;
      const int whole = whole_factor <= 10 ? replay.Random(19) + 1 : replay.Random(9) + 1;
      fraction = static_cast<double>(static_cast<long double>(replay.OperandA) + whole);
    } while (!(whole_factor < 1000 && static_cast<long double>(fraction) * whole_factor < 1000 &&
               NotPowerOfTen(whole_factor)));
    ExpectSameRun(ctx, replay, Exchanged(replay, fraction, whole_factor), seed);
  }
}

// Multiplication set kind 3, level 1, card 6 (one place): the pair and then m on every pass.
TEST(MultiplicationDrawOrder, ReciprocalTimesWholeDrawsPairThenMultiplierOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(6, 2, 1, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 3);

    int whole = 0;
    do {
      ReciprocalPair(replay, 1);
      whole = (replay.Random(18) + 2) * static_cast<int>(Round(replay.OperandB));
    } while (!(whole < 10000 && NotPowerOfTen(whole) && whole % 10 != 0));
    ExpectSameRun(ctx, replay, Exchanged(replay, replay.OperandA, whole), seed);
  }
}

// Level 1, card 1, position 4: kind 5 draws the whole parts once after its loop, kind 7 draws
// them on every pass, before its test.
TEST(MultiplicationDrawOrder, TwoFractionsDrawWholePartsOnceReducibleOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(1, 4, 1, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 5);

    int a = 0;
    int b = 0;
    do {
      a = replay.Random(8) + 2;
      b = replay.Random(8) + 2;
    } while (a * b % 10 == 0);
    test::ReplayWholePartPair(replay, 1 + 5);
    double fa = static_cast<double>(replay.IntC + static_cast<long double>(a) / 10);
    double fb = static_cast<double>(replay.IntD + static_cast<long double>(b) / 10);
    ExpectSameRun(ctx, replay, Exchanged(replay, fa, fb), seed);

    // Card 1, kind 7: s = 8, row 8 mod 3 = 2 (one tenth times hundredths); s mod 10 = 8.
    RunContext reducible = Record(1, 4, 1, seed);
    RunContext reducible_replay = reducible;
    MakeExample(reducible, 4, 7);
    int64_t product = 0;
    do {
      a = reducible_replay.Random(8) + 2;
      b = RandomDigits(reducible_replay, 2 - 4 % 2);
      WholePartPair(reducible_replay, 8);
      fa = static_cast<double>(reducible_replay.IntC + static_cast<long double>(a) / 10);
      fb = static_cast<double>(reducible_replay.IntD + static_cast<long double>(b) / 100);
      product = Round(static_cast<long double>(fa) * fb * 1000);
    } while (!(product % 10 == 0 && product % 1000 != 0));
    ExpectSameRun(reducible, reducible_replay, Exchanged(reducible_replay, fa, fb), seed);
  }
}

// Multiplication set kind 10, level 2, card 4, position 3 (three places, i = 3): j until it is
// positive, then the digits, then the length of the whole part and the whole part.
TEST(MultiplicationDrawOrder, NegativePowerDrawsExponentUntilPositiveThenDigits) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(4, 3, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 10);

    int j = 0;
    do {
      j = replay.Random(2);
    } while (j <= 0);
    const double fraction = OverPowerOfTen(test::ReplayRandomDigits(replay, 3), 3);
    const int whole = test::ReplayRandomDigits(replay, replay.Random(3) + 1);
    const double number = static_cast<double>(whole + static_cast<long double>(fraction));
    ExpectSameRun(ctx, replay, Exchanged(replay, number, OverPowerOfTen(1, j)), seed);
  }
}

// Multiplication set kind 12, level 2, card 1 (row 1), position 2 (three places): every pass
// draws the length, the digits and the power; the whole part comes after the loop.
TEST(MultiplicationDrawOrder, PositivePowerDrawsLengthDigitsPowerThenWholePart) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(1, 2, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 12);

    int digits = 0;
    int a = 0;
    int power = 0;
    do {
      digits = replay.Random(2) + 1;
      a = test::ReplayRandomDigits(replay, digits);
      power = 1 + replay.Random(3 - digits);
    } while (a == 1);
    const int whole = test::ReplayRandomDigits(replay, replay.Random(2) + 1);
    const double fraction =
        static_cast<double>(whole + static_cast<long double>(OverPowerOfTen(a, 3)));
    ExpectSameRun(ctx, replay, Exchanged(replay, fraction, OneThenZeros(power + 1)), seed);
  }
}

// Multiplication set kind 9, level 3, card 2 (s mod 9 = 2): the choice between (5, 5) and (5, 6)
// is drawn before the pair.
TEST(MultiplicationDrawOrder, WholeProductDrawsThePairChoiceFirst) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(2, 7, 3, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 4, 9);

    IntegerProductPair(replay, 5, replay.Random(2) == 1 ? 5 : 6);
    ExpectSameRun(ctx, replay, Exchanged(replay, replay.OperandA, replay.OperandB), seed);
  }
}

}  // namespace
}  // namespace dc
