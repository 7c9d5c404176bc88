#pragma once

#include <cstdint>

#include "core/run_context.h"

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

// Numbers of decimal places chosen from the level and the parity of the card number.
int32_t FixedPlaces(const RunContext& ctx);
int32_t OddFirstPlaces(const RunContext& ctx);
int32_t EvenFirstPlaces(const RunContext& ctx);

}  // namespace dc
