/*
 * Generates examples through MakeExample and checks them against their printed texts. Generate
 * seeds the RunContext from the card position and parses operands and answer back into Printed
 * values. IsExact redoes the operation in 128-bit integers on those digits. The walkers go through
 * levels, cards and positions, running IsExact and the caller's check.
 */
#include "support/sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/decimal/decimal_text.h"
#include "generators/dispatch_table.h"

namespace dc::test {
namespace {

const char* SignOf(Operation operation) {
  switch (operation) {
    case Operation::kAdd:
      return " + ";
    case Operation::kSubtract:
      return " - ";
    case Operation::kMultiply:
      return " \u00B7 ";
    default:
      return " : ";
  }
}

// A number of decimal digits that a wide integer certainly holds.
constexpr int kWideDigits = 37;

int DigitsOf(Wide x) {
  int digits = 1;
  while (x >= 10) {
    x /= 10;
    ++digits;
  }
  return digits;
}

bool IsExactQuotient(const Printed& a, const Printed& b, const Printed& q) {
  // q = a / b exactly when q * b = a: both sides times 10^(places of a + b + q).
  const Wide divisor = b.ScaledWide(b.Places());
  if (divisor == 0) return false;
  const Wide left = q.ScaledWide(q.Places()) * divisor;
  const Wide right = a.ScaledWide(a.Places());
  const int left_scale = a.Places();
  const int right_scale = q.Places() + b.Places();
  // Digits plus the power about to be applied must stay within kWideDigits so neither product
  // overflows; past that the check fails rather than compares.
  if (DigitsOf(left) + left_scale > kWideDigits || DigitsOf(right) + right_scale > kWideDigits) {
    ADD_FAILURE() << "too many digits to check " << a.text << " : " << b.text << " = " << q.text;
    return false;
  }
  return left * WidePowerOfTen(left_scale) == right * WidePowerOfTen(right_scale);
}

}  // namespace

int Sample::MaxPlaces() const {
  return std::max({a.Places(), b.Places(), answer.Places()});
}

std::string Sample::Describe() const {
  return "set " + std::to_string(action) + " kind " + std::to_string(kind) + " card " +
         std::to_string(card) + " position " + std::to_string(example) + " level " +
         std::to_string(level) + ": " + a.text + sign + b.text + " = " + answer.text;
}

Sample Generate(RunContext& ctx, int action, int kind, int card, int example, int level) {
  ctx.CardNo = card;
  ctx.ExampleNo = example;
  ctx.Level = level;
  ctx.ActionType = action;
  // Card, position, level and kind fix the seed, so a position reported by Describe is drawn from
  // the same seed again.
  ctx.Rng.Seed(static_cast<uint64_t>(card) * 7919u + static_cast<uint64_t>(example) * 101u +
               static_cast<uint64_t>(level) * 13u + static_cast<uint64_t>(kind));
  MakeExample(ctx, action, kind);
  Sample s;
  s.action = action;
  s.kind = kind;
  s.card = card;
  s.example = example;
  s.level = level;
  s.sign = ctx.SignText;
  s.operand_a = ctx.OperandA;
  s.operand_b = ctx.OperandB;
  // The checks work on the digits of the text DecimalText makes, not on the doubles.
  s.a = Parse(DecimalText(ctx.OperandA));
  s.b = Parse(DecimalText(ctx.OperandB));
  s.answer = Parse(DecimalText(ctx.Answer));
  // Points into ctx, which the next Generate on the same context overwrites.
  s.ctx = &ctx;
  return s;
}

bool IsExact(const Sample& s, Operation operation) {
  if (s.sign != SignOf(operation)) return false;
  if (!std::isfinite(s.operand_a) || !std::isfinite(s.operand_b)) return false;
  if (s.operand_a < 0 || s.operand_b < 0) return false;
  if (!s.a.valid || !s.b.valid || !s.answer.valid) return false;
  // At the widest places of the three: 0,35 + 0,4 = 0,75 becomes 35 + 40 = 75.
  const int places = s.MaxPlaces();
  switch (operation) {
    case Operation::kAdd:
      return s.a.ScaledWide(places) + s.b.ScaledWide(places) == s.answer.ScaledWide(places);
    case Operation::kSubtract:
      return s.a.ScaledWide(places) - s.b.ScaledWide(places) == s.answer.ScaledWide(places);
    case Operation::kMultiply: {
      // 0,512 · 78,125 = 40 checks 512 · 78125 = 40000000 against 40 scaled to 6 places.
      const int product_places = s.a.Places() + s.b.Places();
      return s.answer.Places() <= product_places &&
             s.a.ScaledWide(s.a.Places()) * s.b.ScaledWide(s.b.Places()) ==
                 s.answer.ScaledWide(product_places);
    }
    default:
      return IsExactQuotient(s.a, s.b, s.answer);
  }
}

void ForEachExample(int action, int kind, int last_card,
                    const std::function<void(const Sample&)>& check, RangeEnds* ranges) {
  ForEachExampleOfCards(action, kind, 1, last_card, check, ranges);
}

void ForEachExampleOfCards(int action, int kind, int first_card, int last_card,
                           const std::function<void(const Sample&)>& check, RangeEnds* ranges) {
  const Operation operation = OperationOf(action, kind);
  RunContext ctx;
  for (int level = 1; level <= 3; ++level) {
    for (int card = first_card; card <= last_card; ++card) {
      for (int example = 1; example <= 12; ++example) {
        Sample s = Generate(ctx, action, kind, card, example, level);
        s.ranges = ranges;
        EXPECT_TRUE(IsExact(s, operation)) << s.Describe();
        check(s);
        // HasFailure covers the whole test, so a failure before this call also stops the walk
        // after one example.
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

void SweepEveryCard(std::initializer_list<KindSpan> spans) {
  RunContext ctx;
  for (const KindSpan& span : spans) {
    for (int level = 1; level <= 3; ++level) {
      for (int card = 1; card <= 9999; ++card) {
        for (int kind = span.first_kind; kind <= span.last_kind; ++kind) {
          // The position shifts every 360 cards and per kind: with kind 3, cards 1..359 use
          // position 4 and cards 360..719 position 5.
          const int example = (card / 360 + kind) % 12 + 1;
          const Sample s = Generate(ctx, span.action, kind, card, example, level);
          // ASSERT leaves the whole sweep at the first inexact example.
          ASSERT_TRUE(IsExact(s, OperationOf(span.action, kind))) << s.Describe();
        }
      }
    }
  }
}

}  // namespace dc::test
