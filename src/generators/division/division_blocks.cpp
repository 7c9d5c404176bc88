/*
 * Measures decimals through their printed text, tests digits and trailing zeros of whole numbers,
 * and decides by CardNo, IntT and ExampleNo which draws a division example may keep. The builders
 * write OperandA, OperandB and IntT in the shared RunContext, while the rule functions take it as
 * const, so callers draw, build, then test and redraw on a false result.
 */
#include "generators/division/division_blocks.h"

#include <string>

#include "core/decimal/decimal_text.h"
#include "core/run/decimal_blocks.h"

namespace dc {
namespace {

// Largest signed 32-bit value, the bound ProductMayOverflow tests against.
constexpr int64_t kLargestInt32 = 2147483647;

// The printed text of x. Every value a division rule measures is at least 0.0001, where the
// text of 15 significant digits has no exponent and is exactly what the cards print.
std::string TextOf(double x) {
  return DecimalText(x);
}

}  // namespace

void MakeFiniteDivisor(RunContext& ctx, int32_t n) {
  const PowersOfTwoAndFive candidates = PowersOfTwoThenFive(n);
  do {
    // Each draw picks one candidate index with Random(count); the loop redraws until the divisor
    // is below 1.
    ctx.OperandB = OverPowerOfTen(candidates.values[ctx.Random(candidates.count)], n);
  } while (ctx.OperandB >= 1.0L);
}

int32_t PlacesOf(double x) {
  const std::string text = TextOf(x);
  const size_t comma = text.find(',');
  // Counts characters after the comma: "3,125" has size 5 and its comma at 1, so 5 - 1 - 1 = 3
  // places.
  return comma == std::string::npos ? 0 : static_cast<int32_t>(text.size() - comma - 1);
}

int32_t TextLengthOf(double x) {
  return static_cast<int32_t>(TextOf(x).size());
}

bool IsWholeText(double x) {
  return TextOf(x).find(',') == std::string::npos;
}

void ToNegativePower(RunContext& ctx) {
  // Must run before OperandB is replaced, since it divides by the old divisor: 45 and 100 become
  // 0,45 and 0,01.
  ctx.OperandA = static_cast<double>(static_cast<long double>(ctx.OperandA) / ctx.OperandB);
  ctx.OperandB = static_cast<double>(1.0L / ctx.OperandB);
}

void RaiseToEven(RunContext& ctx) {
  if (ctx.IntT == 1 || ctx.IntT == 3 || ctx.IntT == 5) ++ctx.IntT;
}

int32_t PositionPlaces(const RunContext& ctx) {
  const bool second_half = ctx.ExampleNo >= 7;
  switch (ctx.Level) {
    case 1:
      return 1;
    case 2:
      return second_half ? 3 : 2;
    default:
      return second_half ? 5 : 4;
  }
}

bool ProductMayOverflow(int64_t first, int64_t second) {
  // Integer division can refuse a product that would fit: first 50000 gives 42949, so second 42949
  // is refused though 50000 * 42949 = 2147450000.
  return second >= kLargestInt32 / first;
}

bool ContainsZeroDigit(int64_t x) {
  return std::to_string(x).find('0') != std::string::npos;
}

bool ContainsTwoAdjacentZeros(int64_t x) {
  return std::to_string(x).find("00") != std::string::npos;
}

bool EndsInExactlyOneZero(int64_t p) {
  return p % 10 == 0 && p % 100 != 0;
}

bool EndsInTwoZeros(int64_t p) {
  return p % 100 == 0;
}

bool IsZeroCard(const RunContext& ctx, ZeroCards zero_cards) {
  // CardNo 13 gives 13 mod 8 = 5, an upper-half card.
  const bool upper = ctx.CardNo % 8 >= 4;
  return zero_cards == ZeroCards::kUpperHalf ? upper : !upper;
}

bool MiddleZeroRule(const RunContext& ctx, ZeroCards zero_cards) {
  if (!IsZeroCard(ctx, zero_cards) || ctx.IntT < 3) return true;
  return ContainsZeroDigit(ctx.IntA);
}

bool WholeQuotientRule(const RunContext& ctx, int64_t p) {
  if (ctx.IntT == 1 || ctx.CardNo % 8 < 4) return p % 10 != 0;
  return p % 10 == 0;
}

bool DividendPlaceRule(int32_t s, int64_t p) {
  // An s above 3 matches no case and refuses every p.
  if (s <= 1) return p % 10 != 0;
  if (s == 2) return EndsInExactlyOneZero(p);
  if (s == 3) return EndsInTwoZeros(p);
  return false;
}

bool CoprimeRule(int32_t a, int32_t b) {
  const bool a_even = a % 2 == 0;
  const bool a_fives = a % 5 == 0;
  const bool b_odd = b % 2 == 1;
  const bool b_fives = b % 5 == 0;
  // a = 10 needs b odd and not a multiple of 5 (3 passes, 5 fails); a = 8 needs b odd; otherwise a
  // must be a multiple of 5 and b not.
  if (a_even && a_fives) return b_odd && !b_fives;
  if (a_even) return b_odd;
  return a_fives && !b_fives;
}

int32_t DrawCommonFactor(RunContext& ctx) {
  int32_t factor = 0;
  do {
    factor = ctx.Random(8) + 2;
  } while (factor % 2 == 0 || factor % 5 == 0);
  return factor;
}

void DivideFractionFor(RunContext& ctx, int32_t places, FractionQuotient quotient) {
  MakeFraction(ctx, 0, places, ctx.Random(places) + 1);
  const int32_t w = RandomDigits(ctx, ctx.ExampleNo % 3);
  const double number = static_cast<double>(w + static_cast<long double>(ctx.OperandA));
  switch (quotient) {
    case FractionQuotient::kZero:
      ctx.OperandB = number;
      ctx.OperandA = 0;
      break;
    case FractionQuotient::kItself:
      ctx.OperandA = number;
      ctx.OperandB = 1;
      break;
    case FractionQuotient::kOne:
      ctx.OperandA = number;
      // Reads the OperandA just set above, so both operands hold the same number.
      ctx.OperandB = ctx.OperandA;
      break;
  }
}

}  // namespace dc
