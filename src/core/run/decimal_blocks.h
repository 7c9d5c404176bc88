#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/run/run_context.h"

namespace dc {

// Nearest integer, halves to the even neighbour.
int64_t Round(long double x);

// Number of decimal digits of x (0 has one digit); the sign is not counted.
int32_t DecimalLength(int64_t x);

// 10^(n-1) for n = 1..10.
int32_t OneThenZeros(int32_t n);

// A random n-digit number whose first and last digits are not zero; 0 for n = 0 (no draw).
int32_t RandomDigits(RunContext& ctx, int32_t n);

// OperandA := c / 10^places + whole and Complement := (10^places - c) / 10^places with
// c = RandomDigits(digits); DigitCount := length of the text of 10^places - c.
void MakeFraction(RunContext& ctx, int32_t whole, int32_t places, int32_t digits);

// False only for 10, 100, ..., 10^9.
bool NotPowerOfTen(int32_t x);

// The powers of 2 below 10^n (2, 4, 8, ...), then the powers of 5 below it (5, 25, ...), for
// n = 1..8: the numerators r for which r / 10^n has a whole reciprocal.
struct PowersOfTwoAndFive {
  int32_t values[40];
  int32_t count;
};
PowersOfTwoAndFive PowersOfTwoThenFive(int32_t n);

// The whole numbers lowest..highest, both included: {10, 99} are the two-digit numbers.
struct IntRange {
  int32_t lowest;
  int32_t highest;
};

constexpr IntRange kOneDigit{1, 9};
constexpr IntRange kTwoDigits{10, 99};
constexpr IntRange kThreeDigits{100, 999};
constexpr IntRange kFourDigits{1000, 9999};

// A number of the range, drawn as Random(highest - lowest + 1) + lowest: one draw.
int32_t DrawFrom(RunContext& ctx, IntRange range);

// The row of `table` picked by x mod (number of rows); x is a card number, a position or
// a card-kind sum, never negative.
template <typename Row, size_t N>
constexpr const Row& ByResidue(const Row (&table)[N], int64_t x) {
  return table[static_cast<size_t>(x % static_cast<int64_t>(N))];
}
template <typename Row, size_t N>
constexpr const Row& ByResidue(const std::array<Row, N>& table, int64_t x) {
  return table[static_cast<size_t>(x % static_cast<int64_t>(N))];
}

// 10^k in extended precision, exact for k = 0..27.
long double PowerOfTen(int32_t k);

// x / 10^k computed in extended precision and stored as a 64-bit real: how an integer count
// of 10^-k (or a real shifted by k places) becomes an operand.
double OverPowerOfTen(long double x, int32_t k);

// 1, 3 or 5 decimal places on levels 1, 2, 3 when `odd_count` holds, else 2, 4 or 6.
int32_t LevelPlaces(const RunContext& ctx, bool odd_count);

// Numbers of decimal places chosen from the level and the parity of the card number.
int32_t FixedPlaces(const RunContext& ctx);
int32_t OddFirstPlaces(const RunContext& ctx);
int32_t EvenFirstPlaces(const RunContext& ctx);

}  // namespace dc
