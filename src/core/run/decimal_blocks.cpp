/*
 * Small numeric helpers for the example generators: rounding, digit counts, powers of ten, draws
 * from ranges and of digit strings, and the number of decimal places a level and card number call
 * for. Draws go through ctx.Random, so each call moves the run's random sequence on.
 */
#include "core/run/decimal_blocks.h"

#include <cmath>
#include <string>

namespace dc {

int64_t Round(long double x) {
  // llrint rounds in the current rounding mode, round-half-even by default; unlike nearbyint
  // it does not save and restore the floating-point environment, which made it costly in the
  // generators' draw-again loops.
  return std::llrint(x);
}

int32_t DecimalLength(int64_t x) {
  // The magnitude is taken as unsigned so that the lowest int64_t negates without overflow; 0
  // counts as one digit.
  uint64_t magnitude = x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
  int32_t digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}

int32_t DrawFrom(RunContext& ctx, IntRange range) {
  return ctx.Random(range.highest - range.lowest + 1) + range.lowest;
}

long double PowerOfTen(int32_t k) {
  long double value = 1;
  for (int32_t i = 0; i < k; ++i) value *= 10;
  return value;
}

double OverPowerOfTen(long double x, int32_t k) {
  return static_cast<double>(x / PowerOfTen(k));
}

int32_t OneThenZeros(int32_t n) {
  int32_t value = 1;
  // OneThenZeros(3) = 100, a one followed by n - 1 zeros; any n of 1 or less gives 1.
  for (int32_t i = 1; i < n; ++i) value *= 10;
  return value;
}

int32_t RandomDigits(RunContext& ctx, int32_t n) {
  if (n <= 0) return 0;
  int32_t value = 0;
  do {
    value = ctx.Random(9) + 1;
    for (int32_t i = 1; i < n; ++i) value = value * 10 + ctx.Random(10);
  } while (value % 10 == 0);
  return value;
}

void MakeFraction(RunContext& ctx, int32_t whole, int32_t places, int32_t digits) {
  // d is 10^places. With places 2, c = 37 and whole 4, OperandA is 4.37, Complement is 0.63 and
  // DigitCount is 2, the length of "63".
  const int32_t d = OneThenZeros(places + 1);
  const int32_t c = RandomDigits(ctx, digits);
  ctx.DigitCount = static_cast<int32_t>(std::to_string(d - c).size());
  ctx.OperandA = static_cast<double>(static_cast<long double>(c) / d + whole);
  ctx.Complement = static_cast<double>(static_cast<long double>(d - c) / d);
}

bool NotPowerOfTen(int32_t x) {
  int32_t power = 1;
  // Only 10 through 10^9 are matched, so 1 counts as not a power of ten.
  for (int i = 1; i <= 9; ++i) {
    power *= 10;
    if (x == power) return false;
  }
  return true;
}

PowersOfTwoAndFive PowersOfTwoThenFive(int32_t n) {
  // 26 powers of 2 and 11 of 5 for n = 8.
  PowersOfTwoAndFive list{};
  const int32_t scale = OneThenZeros(n + 1);
  for (int32_t power = 2; power < scale; power *= 2) list.values[list.count++] = power;
  for (int32_t power = 5; power < scale; power *= 5) list.values[list.count++] = power;
  return list;
}

int32_t LevelPlaces(const RunContext& ctx, bool odd_count) {
  // At level 2 this gives 4 places, or 3 with odd_count. OddFirstPlaces thus gives card 1 three
  // places and card 2 four, and EvenFirstPlaces does the reverse.
  return 2 * ctx.Level - (odd_count ? 1 : 0);
}

int32_t FixedPlaces(const RunContext& ctx) {
  return LevelPlaces(ctx, true);
}

int32_t OddFirstPlaces(const RunContext& ctx) {
  return LevelPlaces(ctx, ctx.CardNo % 2 == 1);
}

int32_t EvenFirstPlaces(const RunContext& ctx) {
  return LevelPlaces(ctx, ctx.CardNo % 2 == 0);
}

}  // namespace dc
