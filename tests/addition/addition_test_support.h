#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/decimal_text.h"
#include "core/example.h"
#include "core/run_context.h"

namespace dc::testing {

// A number as the cards print it ("12,345"), read back digit by digit.
struct Printed {
  std::string text;
  int64_t whole = 0;
  std::string fraction;  // the digits after the comma, empty for a whole number
  bool valid = false;

  int Places() const { return static_cast<int>(fraction.size()); }
  // Zeros right after the comma.
  int LeadingZeros() const {
    int zeros = 0;
    while (zeros < Places() && fraction[zeros] == '0') ++zeros;
    return zeros;
  }
  int WholeDigits() const { return static_cast<int>(std::to_string(whole).size()); }
  // The value times 10^places, exactly; places >= Places().
  int64_t Scaled(int places) const {
    int64_t value = whole;
    for (int i = 0; i < places; ++i) {
      value = value * 10 + (i < Places() ? fraction[i] - '0' : 0);
    }
    return value;
  }
};

inline Printed Parse(const std::string& text) {
  Printed p;
  p.text = text;
  const size_t comma = text.find(',');
  const std::string whole = text.substr(0, comma);
  if (whole.empty() || whole.size() > 15) return p;
  for (char ch : whole) {
    if (ch < '0' || ch > '9') return p;
  }
  p.whole = std::stoll(whole);
  if (comma != std::string::npos) {
    p.fraction = text.substr(comma + 1);
    if (p.fraction.empty() || p.fraction.back() == '0') return p;
    for (char ch : p.fraction) {
      if (ch < '0' || ch > '9') return p;
    }
  }
  p.valid = true;
  return p;
}

// One generated example: its card position and the three printed numbers.
struct Sample {
  int action = 0;
  int kind = 0;
  int card = 0;
  int example = 0;
  int level = 0;
  Printed a;
  Printed b;
  Printed answer;
  const RunContext* ctx = nullptr;

  int MaxPlaces() const { return std::max({a.Places(), b.Places(), answer.Places()}); }
  // The fractions of A and B add up to 1 or more: the whole part of the sum grows.
  bool Carries() const { return answer.whole > a.whole + b.whole; }
  // True when one of the two operands satisfies `first` and the other `second`.
  template <typename P, typename Q>
  bool EitherOrder(P first, Q second) const {
    return (first(a) && second(b)) || (first(b) && second(a));
  }
  std::string Describe() const {
    return "set " + std::to_string(action) + " kind " + std::to_string(kind) + " card " +
           std::to_string(card) + " position " + std::to_string(example) + " level " +
           std::to_string(level) + ": " + a.text + " + " + b.text + " = " + answer.text;
  }
};

// Generates one example through MakeExample with a seed fixed by its card position.
inline Sample Generate(RunContext& ctx, int action, int kind, int card, int example, int level) {
  ctx.CardNo = card;
  ctx.ExampleNo = example;
  ctx.Level = level;
  ctx.ActionType = action;
  ctx.Rng.Seed(static_cast<uint64_t>(card) * 7919u + static_cast<uint64_t>(example) * 101u +
               static_cast<uint64_t>(level) * 13u + static_cast<uint64_t>(kind));
  MakeExample(ctx, action, kind);
  Sample s;
  s.action = action;
  s.kind = kind;
  s.card = card;
  s.example = example;
  s.level = level;
  s.a = Parse(DecimalText(ctx.OperandA));
  s.b = Parse(DecimalText(ctx.OperandB));
  s.answer = Parse(DecimalText(ctx.Answer));
  s.ctx = &ctx;
  return s;
}

// The checks every addition passes: a plus sign, finite non-negative operands printed as plain
// decimals, and an answer that is exactly the sum of the two printed operands.
inline bool IsExactAddition(const Sample& s) {
  if (s.ctx->SignText != " + ") return false;
  if (!std::isfinite(s.ctx->OperandA) || !std::isfinite(s.ctx->OperandB)) return false;
  if (s.ctx->OperandA < 0 || s.ctx->OperandB < 0) return false;
  if (!s.a.valid || !s.b.valid || !s.answer.valid) return false;
  const int places = s.MaxPlaces();
  return s.a.Scaled(places) + s.b.Scaled(places) == s.answer.Scaled(places);
}

// Runs `check` on the kind over cards 1..last_card, every position and every level; stops at
// the first failing example.
inline void ForEachExample(int action, int kind, int last_card,
                           const std::function<void(const Sample&)>& check) {
  RunContext ctx;
  for (int level = 1; level <= 3; ++level) {
    for (int card = 1; card <= last_card; ++card) {
      for (int example = 1; example <= 12; ++example) {
        const Sample s = Generate(ctx, action, kind, card, example, level);
        EXPECT_TRUE(IsExactAddition(s)) << s.Describe();
        check(s);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

// 1, 3, 5 decimal places on levels 1, 2, 3 when `first`, else 2, 4, 6.
inline int PlacesFor(int level, bool first) {
  return 2 * level - (first ? 1 : 0);
}

}  // namespace dc::testing
