// The order of draws of the subtraction kinds whose loops mix values drawn once with values drawn
// on every pass. Each test replays the expected sequence on a copy of the record with the same
// seed; the two must give the same operands and leave the generator at the same place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "core/run/decimal_blocks.h"
#include "generators/dispatch_table.h"
#include "generators/subtraction/subtraction_blocks.h"
#include "support/draw_replay.h"

namespace dc {
namespace {

using test::ExpectSameRun;
using test::Record;

using test::kReplaySeeds;

// whole + units / 10^places in extended precision, stored as a double.
double Operand(int32_t whole, int32_t units, int32_t places) {
  return static_cast<double>(units / PowerOfTen(places) + whole);
}

long double Difference(double a, double b) {
  return static_cast<long double>(a) - b;
}

// Set 2 kind 5, level 2, card 6 (a borrow), position 4 (s = 11: the minuend has 3 places, the
// subtrahend 4 mod 2 + 1 = 1): the whole parts once, then on every pass the subtrahend's fraction
// before the minuend's.
TEST(SubtractionDrawOrder, MorePlacesInMinuendDrawsWholesOnceThenSubtrahendThenMinuend) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(6, 4, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 2, 5);

    test::ReplaySubWholePair(replay, 11);
    double a = 0;
    double b = 0;
    do {
      test::ReplayMakeFraction(replay, replay.IntB, 1, 1);
      b = replay.OperandA;
      test::ReplayMakeFraction(replay, replay.IntA, 3, 3);
      a = replay.OperandA;
    } while (!(Difference(a, b) < replay.IntA - replay.IntB));
    ExpectSameRun(ctx, replay, {a, b}, seed);
  }
}

// Set 2 kind 7, level 2, card 3 (a borrow; s = 10: 4 places): each pass draws the minuend's
// digits, then the subtrahend's, both again while their last digits agree.
TEST(SubtractionDrawOrder, EqualPlacesDrawsBothFractionsOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(3, 1, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 2, 7);

    test::ReplaySubWholePair(replay, 10);
    double a = 0;
    double b = 0;
    do {
      int32_t f = 0;
      int32_t g = 0;
      do {
        f = test::ReplayRandomDigits(replay, 4);
        g = test::ReplayRandomDigits(replay, 4);
      } while (std::abs(f - g) % 10 == 0);
      a = Operand(replay.IntA, f, 4);
      b = Operand(replay.IntB, g, 4);
    } while (!(Difference(a, b) < replay.IntA - replay.IntB));
    ExpectSameRun(ctx, replay, {a, b}, seed);
  }
}

// Set 2 kind 8, level 3, card 6 (no borrow, margin 0.00001; s = 14: 6 places), position 7
// (7 mod 5 + 1 = 3 result places): the level-3 whole pair once, then on every pass the result's
// digits before the subtrahend's.
TEST(SubtractionDrawOrder, ShorterResultDrawsResultDigitsThenSubtrahendOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(6, 7, 3, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 2, 8);

    test::ReplaySubWholePairHard(replay, 14);
    double a = 0;
    double b = 0;
    do {
      const int32_t h = test::ReplayRandomDigits(replay, 3) * 1000;
      const int32_t g = test::ReplayRandomDigits(replay, 6);
      int32_t f = g + h;
      if (f > 1000000) f -= 1000000;
      a = Operand(replay.IntA, f, 6);
      b = Operand(replay.IntB, g, 6);
    } while (!(Difference(a, b) > replay.IntA - replay.IntB + 0.00001L));
    ExpectSameRun(ctx, replay, {a, b}, seed);
  }
}

// Set 2 kind 10, level 1, card 5 (two-digit pair, a borrow): the whole parts once, then on every
// pass the subtrahend's hundredths before the minuend's tenths.
TEST(SubtractionDrawOrder, SmallWholesDrawsPairOnceThenFractionsOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(5, 2, 1, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 2, 10);

    do {
      replay.IntB = replay.Random(9) + 1;
      replay.IntA = replay.IntB + replay.Random(90) + 10;
    } while (replay.IntA >= 100);
    double a = 0;
    double b = 0;
    do {
      test::ReplayMakeFraction(replay, replay.IntB, 2, 2);
      b = replay.OperandA;
      test::ReplayMakeFraction(replay, replay.IntA, 1, 1);
      a = replay.OperandA;
    } while (!(Difference(a, b) < replay.IntA - replay.IntB));
    ExpectSameRun(ctx, replay, {a, b}, seed);
  }
}

// Set 7 kind 5, level 3, card 7 (a whole result divisible by 10), position 5 (ten times a
// two-digit number, 5 places): each pass draws the tens, then the length of the subtrahend's
// whole part, then its digits.
TEST(SubtractionDrawOrder, WholeResultDrawsTheSubtrahendLengthOnEveryPass) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(7, 5, 3, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 7, 5);

    do {
      replay.IntT = test::ReplayRandomDigits(replay, 2) * 10;
      const int32_t digits = 1 + replay.Random(3);
      replay.IntB = test::ReplayRandomDigits(replay, digits);
      replay.IntA = replay.IntT + replay.IntB;
    } while (replay.IntA >= 1000);
    test::ReplayMakeFraction(replay, replay.IntA, 5, 5);
    ShareFraction(replay);
    ExpectSameRun(ctx, replay, {replay.OperandA, replay.OperandB}, seed);
  }
}

// Set 3 kind 10, level 2, card 4 (s = 14: same length, scale 10^4), position 8: base, then the
// length of d, then d.
TEST(SubtractionDrawOrder, SameLengthDrawsBaseThenTheLengthOfTheStep) {
  for (uint64_t seed = 0; seed < kReplaySeeds; ++seed) {
    RunContext ctx = Record(4, 8, 2, seed);
    RunContext replay = ctx;
    MakeExample(ctx, 3, 10);

    const int32_t base = test::ReplayRandomDigits(replay, 4) * 10;
    const int32_t d = test::ReplayRandomDigits(replay, 1 + replay.Random(3));
    ExpectSameRun(ctx, replay, {OverPowerOfTen(base, 4), OverPowerOfTen(base - d, 4)}, seed);
  }
}

}  // namespace
}  // namespace dc
