/*
 * Replays on a second, equally seeded record the draws that the number generators are expected to
 * make, using only raw Random calls and plain arithmetic. A test builds two records with Record
 * and the same seed, runs the program's generator on one and these replays on the other, then
 * calls ExpectSameRun. The replays must be called in the generator's own order, since each one
 * consumes draws from the shared sequence. They leave their results in the record's fields:
 * IntA/IntB, IntC/IntD, or OperandA, Complement and DigitCount.
 */
#include "support/draw_replay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace dc::test {

// Seeding last fixes the draw sequence, so two records made with equal seeds give equal Random
// results call for call.
RunContext Record(int card, int example, int level, uint64_t seed) {
  RunContext ctx;
  ctx.CardNo = card;
  ctx.ExampleNo = example;
  ctx.Level = level;
  ctx.Rng.Seed(seed);
  return ctx;
}

// One Random(2) draw is always used, even when the pair stays as it is; a draw of 1 turns (3, 5)
// into (5, 3).
std::pair<double, double> Exchanged(RunContext& replay, double a, double b) {
  if (replay.Random(2) == 1) return {b, a};
  return {a, b};
}

// The operands are compared exactly, so the replay's arithmetic must match the generator's bit for
// bit; the next words of both generators are compared too, so a run that used more or fewer draws
// than the replay also fails.
void ExpectSameRun(RunContext& ctx, RunContext& replay, std::pair<double, double> operands,
                   uint64_t seed) {
  EXPECT_EQ(ctx.OperandA, operands.first) << "seed " << seed;
  EXPECT_EQ(ctx.OperandB, operands.second) << "seed " << seed;
  EXPECT_EQ(ctx.Rng.NextWord(), replay.Rng.NextWord()) << "seed " << seed;
}

// Example for n = 2: draws 3 and 0 give 30, which ends in 0 and is drawn again; draws 4 and 7 then
// give 47. For n = 1 the value is 1..9, so one pass always suffices.
int32_t ReplayRandomDigits(RunContext& replay, int32_t n) {
  if (n == 0) return 0;
  int32_t value = 0;
  do {
    value = replay.Random(9) + 1;
    for (int32_t i = 1; i < n; ++i) value = value * 10 + replay.Random(10);
  } while (value % 10 == 0);
  return value;
}

// Example with whole 2, places 2 and digits 2: d = 100, and c = 47 gives OperandA 2.47, Complement
// 0.53 and DigitCount 2, the length of "53"; the quotients are taken in long double before the
// cast.
void ReplayMakeFraction(RunContext& replay, int32_t whole, int32_t places, int32_t digits) {
  int32_t d = 1;
  for (int32_t i = 0; i < places; ++i) d *= 10;
  const int32_t c = ReplayRandomDigits(replay, digits);
  replay.DigitCount = static_cast<int32_t>(std::to_string(d - c).size());
  replay.OperandA = static_cast<double>(static_cast<long double>(c) / d + whole);
  replay.Complement = static_cast<double>(static_cast<long double>(d - c) / d);
}

namespace {

// A number drawn as first + Random(span).
struct Draw {
  // By the header's rule for Random, the result lies in first..first+span-1: kOneDigit gives 1..9,
  // kTwoDigits 10..99 and kThreeDigits 100..999.
  int32_t first;
  int32_t span;
  int32_t operator()(RunContext& replay) const { return first + replay.Random(span); }
};

constexpr Draw kOneDigit{1, 9};
constexpr Draw kTwoDigits{10, 90};
constexpr Draw kThreeDigits{100, 900};

}  // namespace

void ReplayAddWholePair(RunContext& replay, int32_t m) {
  // IntA, IntB and the sum they must pass (above `over` or below `under`).
  struct Row {
    Draw a;
    Draw b;
    // over is used only when under is 0; otherwise under is the bound the sum must stay below.
    int32_t over;
    int32_t under;
  };
  const int32_t example = replay.ExampleNo;
  Row row{};
  // Case 0 wants a carry: the sum must exceed 9 or 99. With {90, 10} the first addend is 90..99
  // and the second is 1..9. Cases 1 and 2 want the sum to stay below 9 or 99.
  switch (m % 3) {
    case 0:
      row = example % 3 == 1   ? Row{kOneDigit, kOneDigit, 9, 0}
            : example % 3 == 2 ? Row{{90, 10}, kOneDigit, 99, 0}
                               : Row{kTwoDigits, kTwoDigits, 99, 0};
      break;
    case 1:
      row = example % 2 == 1 ? Row{kOneDigit, kOneDigit, 0, 9} : Row{kTwoDigits, kTwoDigits, 0, 99};
      break;
    default:
      row = Row{kOneDigit, kTwoDigits, 0, 99};
      break;
  }
  for (;;) {
    replay.IntA = row.a(replay);
    replay.IntB = row.b(replay);
    const int32_t sum = replay.IntA + replay.IntB;
    // Example for case 1 at an odd position: 4 + 7 = 11 is not below 9 and is drawn again, while 3
    // + 4 = 7 is kept.
    if (row.under == 0 ? sum > row.over : sum < row.under) break;
  }
  // The exchange costs one Random(2) draw after the pair is accepted.
  if (replay.Random(2) == 1) std::swap(replay.IntA, replay.IntB);
}

namespace {

// The subtraction pairs: the first draw, then the second one, which may add to the first; drawn
// again while `again` holds.
enum class Again {
  // Each value names the condition on which DrawSubRow draws the pair again, with a as IntA and b
  // as IntB.
  kMinuendFrom100,
  kMinuendFrom1000,
  kMinuendTo10,
  kMinuendTo100,
  kNotAbove,
  kDifferenceTo10,
  kDifferenceTo100
};

struct SubRow {
  bool minuend_first;  // IntA drawn first, then IntB on its own
  Draw first;
  Draw second;  // added to IntB when the minuend is drawn second, unless `alone`
  bool alone;   // the second draw is a number of its own
  Again again;
};

// When the minuend is drawn second and not alone, IntA = IntB + second, so the second draw is the
// difference. Example for row 0: IntB 95 plus 7 gives 102, which reaches 100 and is drawn again;
// IntB 40 plus 5 gives 45.
void DrawSubRow(RunContext& replay, const SubRow& row) {
  for (;;) {
    if (row.minuend_first) {
      replay.IntA = row.first(replay);
      replay.IntB = row.second(replay);
    } else {
      replay.IntB = row.first(replay);
      replay.IntA = (row.alone ? 0 : replay.IntB) + row.second(replay);
    }
    const int32_t a = replay.IntA;
    const int32_t b = replay.IntB;
    bool redraw = false;
    switch (row.again) {
      case Again::kMinuendFrom100:
        redraw = a >= 100;
        break;
      case Again::kMinuendFrom1000:
        redraw = a >= 1000;
        break;
      case Again::kMinuendTo10:
        redraw = a <= 10;
        break;
      case Again::kMinuendTo100:
        redraw = a <= 100;
        break;
      case Again::kNotAbove:
        redraw = a <= b;
        break;
      case Again::kDifferenceTo10:
        redraw = a - b <= 10;
        break;
      case Again::kDifferenceTo100:
        redraw = a - b <= 100;
        break;
    }
    if (!redraw) return;
  }
}

}  // namespace

// Unlike the addition pair, no exchange draw follows, so IntA stays the minuend.
void ReplaySubWholePair(RunContext& replay, int32_t n) {
  const SubRow rows[5] = {
      {false, kTwoDigits, {1, 9}, false, Again::kMinuendFrom100},
      {true, kOneDigit, kOneDigit, true, Again::kNotAbove},
      {false, kOneDigit, {10, 90}, false, Again::kMinuendFrom100},
      {false, kOneDigit, {1, 9}, false, Again::kMinuendTo10},
      {false, kTwoDigits, kTwoDigits, true, Again::kDifferenceTo10},
  };
  DrawSubRow(replay, rows[n % 5]);
}

void ReplaySubWholePairHard(RunContext& replay, int32_t n) {
  const int32_t by_three = replay.ExampleNo % 3;  // rows in the order 1, 2, 0
  // Example: ExampleNo 4 gives by_three 1 and row 0; ExampleNo 5 gives row 1; ExampleNo 3 gives
  // row 2.
  const int32_t row3 = by_three == 0 ? 2 : by_three - 1;
  const bool odd = replay.ExampleNo % 2 == 1;
  switch (n % 5) {
    case 0: {
      const SubRow rows[3] = {{false, kTwoDigits, {1, 9}, false, Again::kMinuendFrom100},
                              {false, kThreeDigits, {10, 90}, false, Again::kMinuendFrom1000},
                              {false, kThreeDigits, {1, 9}, false, Again::kMinuendFrom1000}};
      DrawSubRow(replay, rows[row3]);
      break;
    }
    case 1:
      DrawSubRow(replay, odd ? SubRow{false, kOneDigit, {90, 10}, false, Again::kMinuendTo100}
                             : SubRow{false, kTwoDigits, {1, 9}, false, Again::kMinuendTo100});
      break;
    case 2: {
      const SubRow rows[3] = {{false, kOneDigit, {10, 90}, false, Again::kMinuendFrom100},
                              {false, kTwoDigits, {100, 900}, false, Again::kMinuendFrom1000},
                              {false, kOneDigit, {100, 900}, false, Again::kMinuendFrom1000}};
      DrawSubRow(replay, rows[row3]);
      break;
    }
    case 3:
      DrawSubRow(replay, odd ? SubRow{false, kOneDigit, {1, 9}, false, Again::kMinuendTo10}
                             : SubRow{false, kTwoDigits, {10, 90}, false, Again::kMinuendTo100});
      break;
    default: {
      const SubRow rows[3] = {{true, kOneDigit, kOneDigit, true, Again::kNotAbove},
                              {false, kTwoDigits, kTwoDigits, true, Again::kDifferenceTo10},
                              {false, kThreeDigits, kThreeDigits, true, Again::kDifferenceTo100}};
      DrawSubRow(replay, rows[row3]);
      break;
    }
  }
}

// Each class draws differently: kZero makes no draw, kTwoDigit uses ReplayRandomDigits and so
// never gives a multiple of 10, and kTens gives 10..90 in tens. Example: x = 17 uses row 7, a
// two-digit number and then a multiple of ten, both before the exchange draw.
void ReplayWholePartPair(RunContext& replay, int32_t x) {
  enum Class { kZero, kOneDigit, kTwoDigit, kTens };
  static constexpr Class kRows[10][2] = {
      {kZero, kTens},     {kZero, kZero},     {kOneDigit, kOneDigit}, {kTwoDigit, kTwoDigit},
      {kTens, kTens},     {kZero, kOneDigit}, {kOneDigit, kTwoDigit}, {kTwoDigit, kTens},
      {kZero, kTwoDigit}, {kOneDigit, kTens}};
  const auto draw = [&replay](Class value_class) -> int32_t {
    switch (value_class) {
      case kZero:
        return 0;
      case kOneDigit:
        return replay.Random(9) + 1;
      case kTwoDigit:
        return ReplayRandomDigits(replay, 2);
      default:
        return (replay.Random(9) + 1) * 10;
    }
  };
  replay.IntC = draw(kRows[x % 10][0]);
  replay.IntD = draw(kRows[x % 10][1]);
  if (replay.Random(2) == 1) std::swap(replay.IntC, replay.IntD);
}

}  // namespace dc::test
