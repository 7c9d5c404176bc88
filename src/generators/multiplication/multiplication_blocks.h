#pragma once

#include <cstdint>

#include "core/run_context.h"

namespace dc {

// A fraction OperandA = r / 10^n and the whole number OperandB = 10^n / r whose product is
// exactly 1 (0,25 and 4, 0,008 and 125): r is a power of 2 or of 5 that divides 10^n with a
// cofactor below 10000, each such r equally likely. n is 1..8.
void ReciprocalPair(RunContext& ctx, int32_t n);

}  // namespace dc
