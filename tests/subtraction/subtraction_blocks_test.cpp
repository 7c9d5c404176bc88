/*
 * Checks the subtraction building blocks one at a time against expectations written apart from the
 * generators. Each test fills a fresh RunContext with whatever the block expects to find set
 * (level, position, whole parts or operands), seeds its generator with fixed seeds so every run
 * draws the same examples, and calls one block. The operands are then read back through
 * DecimalText and Parse. The checks therefore judge the digits an example prints, not the doubles
 * it stores, so a binary error that changes a printed digit fails the test.
 */
#include "generators/subtraction/subtraction_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "core/decimal/decimal_text.h"
#include "subtraction/subtraction_expectations.h"
#include "support/printed_number.h"

namespace dc {
namespace {

using test::Borrows;
using test::ExpectedWholePair;
using test::FractionUnits;
using test::Parse;
using test::Printed;

// Seeds per configuration. The borrow check in SubtractionPairKeepsPlacesOfOperandsAndResult needs
// both outcomes to appear within this many draws, so lowering it can make that test fail without
// any change in the blocks.
constexpr int kSeeds = 400;

// Goes through the printed text so the checks see the decimals the example shows; a double such as
// 12.3 would not give its digits back exactly.
Printed PrintedA(const RunContext& ctx) {
  return Parse(DecimalText(ctx.OperandA));
}
Printed PrintedB(const RunContext& ctx) {
  return Parse(DecimalText(ctx.OperandB));
}

// Every pattern of both whole-pair blocks, at positions of every residue they use, keeps the
// ranges of its pattern (IntA > IntB >= 1 included).
TEST(SubtractionBlocks, WholePairsKeepTheRangesOfEveryPattern) {
  // Level 2 is skipped because ExpectedWholePair gives every level but 3 the same table. n 1..5
  // covers each residue mod 5, and positions 1..6 cover each residue mod 2 and mod 3 that the
  // level-3 rows switch on.
  for (int level : {1, 3}) {
    for (int n = 1; n <= 5; ++n) {
      for (int example = 1; example <= 6; ++example) {
        // The expected range depends on both the level and the position, so both are set before
        // the range is looked up and the block is called.
        RunContext ctx;
        ctx.Level = level;
        ctx.ExampleNo = example;
        const test::WholeRange range = ExpectedWholePair(level, n, example);
        for (int seed = 0; seed < kSeeds; ++seed) {
          ctx.Rng.Seed(seed);
          // The block leaves its pair in IntA and IntB, which Fits checks against the minuend,
          // subtrahend and difference ranges together.
          SubWholePairForLevel(ctx, n);
          ASSERT_TRUE(range.Fits(ctx.IntA, ctx.IntB))
              << "level " << level << " n " << n << " position " << example << ": " << ctx.IntA
              << " - " << ctx.IntB;
        }
      }
    }
  }
}

// n mod 5 = 1 on level 3 gives a minuend 101..108 for both parities of the position; n mod 5 = 3
// on levels 1 and 2 a minuend 11..18 with a difference 1..9 (a pattern never gives equal parts).
TEST(SubtractionBlocks, WholePairEdgePatterns) {
  // Level and position are left at their defaults except where set. The Hard block is called
  // directly, so the level-3 pattern is reached without setting Level.
  RunContext ctx;
  for (int seed = 0; seed < kSeeds; ++seed) {
    ctx.Rng.Seed(seed);
    for (int example : {1, 2}) {
      ctx.ExampleNo = example;
      // 6 mod 5 = 1. Positions 1 and 2 swap which part is the one-digit number, e.g. 101..108
      // minus 2..9 or minus 92..99, but the minuend stays in 101..108 either way.
      SubWholePairHard(ctx, 6);
      ASSERT_TRUE(ctx.IntA >= 101 && ctx.IntA <= 108) << ctx.IntA;
    }
    // 8 mod 5 = 3, the teen pattern: a minuend of 11..18 minus one digit, so the difference is at
    // most 9.
    SubWholePair(ctx, 8);
    ASSERT_TRUE(ctx.IntA >= 11 && ctx.IntA <= 18 && ctx.IntA - ctx.IntB <= 9) << ctx.IntA;
    // 1 mod 5 = 1, the one-digit pattern. Its difference starts at 1, so equal parts would mean a
    // zero result, which this pattern must never give.
    SubWholePair(ctx, 1);
    ASSERT_NE(ctx.IntA, ctx.IntB);
  }
}

// Both operands have all `places` decimals on their whole parts, the subtrahend's first decimal
// is never 0; the difference of the fractions has exactly result_places decimals, and both a
// borrow and none occur.
TEST(SubtractionBlocks, SubtractionPairKeepsPlacesOfOperandsAndResult) {
  // 21 combinations. result_places never exceeds places, because the difference cannot have more
  // decimals than its operands.
  for (int places = 1; places <= 6; ++places) {
    for (int result_places = 1; result_places <= places; ++result_places) {
      RunContext ctx;
      bool borrowed = false;
      bool not_borrowed = false;
      for (int seed = 0; seed < kSeeds; ++seed) {
        ctx.Rng.Seed(seed);
        // Whole parts 12 and 7 are passed in and must come back unchanged; only the fractions are
        // drawn.
        SubtractionPair(ctx, 12, 7, places, result_places);
        const Printed a = PrintedA(ctx);
        const Printed b = PrintedB(ctx);
        const std::string what = a.text + " - " + b.text;
        ASSERT_TRUE(a.valid && b.valid) << what;
        ASSERT_TRUE(a.whole == 12 && b.whole == 7) << what;
        ASSERT_TRUE(a.Places() == places && b.Places() == places) << what;
        ASSERT_EQ(b.LeadingZeros(), 0) << what;
        // When the result drops decimals, the minuend may start with 0 (e.g. 12,05 - 7,03). Only a
        // result with every place needs the minuend's first decimal to be non-zero as well.
        if (result_places == places) {
          ASSERT_EQ(a.LeadingZeros(), 0) << what;
        }
        // This is negative when the subtraction borrows. C++ % keeps the sign of the dividend but
        // is 0 exactly when the number divides, so the two checks below hold for either sign.
        const int64_t fractions = FractionUnits(a, places) - FractionUnits(b, places);
        const int64_t tail = OneThenZeros(places - result_places + 1);
        // The difference must be divisible by tail but not by ten times tail. Its last non-zero
        // digit therefore sits at exactly result_places decimals.
        ASSERT_EQ(fractions % tail, 0) << what;
        ASSERT_NE(fractions % (tail * 10), 0) << what;
        (Borrows(a, b) ? borrowed : not_borrowed) = true;
      }
      // EXPECT rather than ASSERT, so a missing outcome still lets the other combinations run and
      // report.
      EXPECT_TRUE(borrowed && not_borrowed) << places << " " << result_places;
    }
  }
}

// With both whole parts 0 this is 0,x - 0,y. Texts that differ mean the result is never zero.
TEST(SubtractionBlocks, SubtractionPairOfTenthsGivesTwoDifferentTenths) {
  RunContext ctx;
  for (int seed = 0; seed < kSeeds; ++seed) {
    ctx.Rng.Seed(seed);
    SubtractionPair(ctx, 0, 0, 1, 1);
    const Printed a = PrintedA(ctx);
    const Printed b = PrintedB(ctx);
    ASSERT_TRUE(a.Places() == 1 && b.Places() == 1 && a.text != b.text) << a.text << " " << b.text;
  }
}

// Each pattern repeats every 24 cards and is read at card % 24. Cards 1..48 run through it twice,
// and card 24 reads index 0. The two strings are complements except at indices 11 and 23, where
// neither wants a borrow.
TEST(SubtractionBlocks, BorrowWantedFollowsTheCardPattern) {
  const std::string fifth = "101001101010011011001100";
  const std::string sixth = "010110010100100100110010";
  for (int card = 1; card <= 48; ++card) {
    EXPECT_EQ(BorrowWanted(card, 5), fifth[card % 24] == '1') << card;
    EXPECT_EQ(BorrowWanted(card, 6), sixth[card % 24] == '1') << card;
    // With 4 as the second argument no card wants a borrow.
    EXPECT_FALSE(BorrowWanted(card, 4)) << card;
  }
  // Pins the two indices where both patterns are 0, so cards 11 and 23 want no borrow from either.
  EXPECT_FALSE(BorrowWanted(11, 5) || BorrowWanted(11, 6) || BorrowWanted(23, 5) ||
               BorrowWanted(23, 6));
  // Card 24 wraps to index 0: '1' in the fifth pattern, '0' in the sixth.
  EXPECT_TRUE(BorrowWanted(24, 5));
  EXPECT_FALSE(BorrowWanted(24, 6));
}

// The borrow test decides by the binary values: 0,07 - 0,06 is ahead by more than the margin
// 0.01, 0,06 - 0,05 is not, though both differ by 0,01 in decimals.
TEST(SubtractionBlocks, BorrowTestDecidesByBinaryValue) {
  // borrow is the outcome asked for, passes what BorrowIs must answer.
  struct Case {
    double a, b;
    bool borrow;
    bool passes;
  };
  // Equal fractions (3.5 - 2.5) fail whether a borrow is asked for or not: there is no borrow, and
  // the minuend's fraction is not ahead by the margin. A borrow asked of 0.8 - 0.3 fails because
  // the minuend's fraction is larger.
  for (const Case& c :
       {Case{0.07, 0.06, false, true}, Case{0.06, 0.05, false, false}, Case{0.3, 0.8, true, true},
        Case{0.8, 0.3, true, false}, Case{3.5, 2.25, false, true}, Case{3.5, 2.5, false, false},
        Case{3.5, 2.5, true, false}}) {
    RunContext ctx;
    // The truncations give the whole parts, e.g. 3.5 gives 3 and 2.25 gives 2, so IntA and IntB
    // agree with the operands as a block would leave them.
    ctx.IntA = static_cast<int32_t>(c.a);
    ctx.IntB = static_cast<int32_t>(c.b);
    ctx.OperandA = c.a;
    ctx.OperandB = c.b;
    EXPECT_EQ(BorrowIs(ctx, kHundredthMargin, c.borrow), c.passes) << c.a << " - " << c.b;
  }
}

// The loop keeps the whole parts drawn before it and redraws only the fractions.
TEST(SubtractionBlocks, DrawForBorrowRedrawsFractionsUntilTheBorrowMatches) {
  for (bool borrow : {false, true}) {
    RunContext ctx;
    for (int seed = 0; seed < kSeeds; ++seed) {
      ctx.Rng.Seed(seed);
      // The whole parts are reset before each call. The lambda passes ctx.IntA and ctx.IntB back
      // into SubtractionPair, so a pass that kept them gives 45 and 12 again.
      ctx.IntA = 45;
      ctx.IntB = 12;
      DrawForBorrow(
          ctx, [&] { SubtractionPair(ctx, ctx.IntA, ctx.IntB, 2, 2); }, kHundredthMargin, borrow);
      const Printed a = PrintedA(ctx);
      const Printed b = PrintedB(ctx);
      // Whole parts other than 45 and 12 would mean a pass drew new wholes instead of only new
      // fractions.
      ASSERT_TRUE(a.whole == 45 && b.whole == 12) << a.text << " - " << b.text;
      ASSERT_EQ(Borrows(a, b), borrow) << a.text << " - " << b.text;
      // Without a borrow the minuend's hundredths must also lead by at least 0,01, the margin that
      // DrawForBorrow was given.
      if (!borrow) {
        ASSERT_TRUE(test::AheadByMargin(a, b, 2)) << a.text << " - " << b.text;
      }
    }
  }
}

TEST(SubtractionBlocks, ShareFractionGivesTheSubtrahendTheMinuendsFraction) {
  struct Case {
    double a;
    int whole_a, whole_b;
    const char* b;
  };
  // DecimalText prints a comma. The cases include six decimals and a single tenth, so no fixed
  // rounding of the fraction would pass all three.
  for (const Case& c : {Case{47.31, 47, 18, "18,31"}, Case{123.456789, 123, 9, "9,456789"},
                        Case{5.3, 5, 2, "2,3"}}) {
    RunContext ctx;
    ctx.OperandA = c.a;
    ctx.IntA = c.whole_a;
    ctx.IntB = c.whole_b;
    ShareFraction(ctx);
    EXPECT_EQ(DecimalText(ctx.OperandB), c.b);
  }
  // The repeat compares the double itself, not its text: OperandB must equal the double nearest
  // 18.31, not merely print as 18,31.
  RunContext ctx;
  ctx.OperandA = 47.31;
  ctx.IntA = 47;
  ctx.IntB = 18;
  ShareFraction(ctx);
  EXPECT_EQ(ctx.OperandB, 18.31);
}

// The number made from base ends in zeros (fewer places), the other one in a non-zero digit;
// base has the digits of its level and position, d the size of its level.
TEST(SubtractionBlocks, SameLengthPairShapesOfEveryLevelAndPosition) {
  // scale is the number of places of the operand that is not base. base_digits is the length of
  // base once scaled to that many places, and d_lo..d_hi bound the scaled difference a - b.
  struct Shape {
    int scale;
    int base_digits;
    int64_t d_lo, d_hi;
  };
  // e.g. level 1, position 1: scale 2 and 1 % 2 + 3 = 4 digits, so base looks like 12,3, scaled to
  // 1230. Level 3 with even s runs 7, 8 and 9 digits in blocks of five positions and needs a
  // difference of at least 10.
  const auto shape_of = [](int level, bool odd_s, int e) -> Shape {
    if (level == 1) return {2, e % 2 + 3, 1, 9};
    if (level == 2 && odd_s) return {3, 4 + (e - 1) / 2 % 2, 1, e < 7 ? 9 : 99};
    if (level == 2) return {4, 5 + (e - 1) / 3 % 2, 1, 999};
    if (odd_s) return {5, 6 + (e - 1) / 4 % 3, 1, 9999};
    return {6, 7 + (e - 1) / 5 % 3, 10, 99999};
  };
  for (int level = 1; level <= 3; ++level) {
    // 10 and 11 give both parities of s, which choose between the two scales on levels 2 and 3.
    for (int s : {10, 11}) {
      for (int e = 1; e <= 12; ++e) {
        // The style picks the round operand: with kSubtracting the minuend is base, with kAdding
        // the subtrahend.
        for (SameLengthStyle style : {SameLengthStyle::kSubtracting, SameLengthStyle::kAdding}) {
          const Shape shape = shape_of(level, s % 2 == 1, e);
          RunContext ctx;
          ctx.Level = level;
          ctx.ExampleNo = e;
          // 40 seeds rather than kSeeds keeps the 144 configurations quick.
          for (int seed = 0; seed < 40; ++seed) {
            ctx.Rng.Seed(seed);
            SameLengthPair(ctx, s, style);
            const Printed a = PrintedA(ctx);
            const Printed b = PrintedB(ctx);
            const bool subtracting = style == SameLengthStyle::kSubtracting;
            const Printed& base = subtracting ? a : b;
            const Printed& other = subtracting ? b : a;
            const std::string what = "level " + std::to_string(level) + " s " + std::to_string(s) +
                                     " position " + std::to_string(e) + ": " + a.text + " - " +
                                     b.text;
            ASSERT_TRUE(a.valid && b.valid) << what;
            ASSERT_EQ(other.Places(), shape.scale) << what;
            // Fewer printed places than the scale means base ends in zeros once scaled, while the
            // other operand uses every place.
            ASSERT_LT(base.Places(), shape.scale) << what;
            ASSERT_EQ(std::to_string(base.Scaled(shape.scale)).size(),
                      static_cast<size_t>(shape.base_digits))
                << what;
            // Taken as a - b in both styles, so d is the positive difference whichever operand is
            // base.
            const int64_t d = a.Scaled(shape.scale) - b.Scaled(shape.scale);
            ASSERT_TRUE(d >= shape.d_lo && d <= shape.d_hi) << what;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace dc
