#pragma once

#include <cstdint>

#include "core/run/run_context.h"
#include "generators/division/division_blocks.h"

namespace dc {

// The ways of building a division that the division set and the mixed sets share. Each reads
// the place count IntT that its caller has set.

// --- A fraction divided by a whole number: the quotient is IntA / 10^IntT ---

// How the digits of the dividend p = IntA * IntB must end: `kPlain` not in 0 (the dividend
// keeps IntT places); `kOneZero` in exactly one 0 other than p = 10 (one place fewer), or, with
// IntT = 1, not in 0.
enum class ProductTest { kPlain, kOneZero };

struct FractionOverInteger {
  ZeroCards zero_cards;
  ProductTest test;
  bool two_digit_divisor;  // IntB two digits (last one non-zero), else 2..9
  bool bounded;            // refuse an overflowing product and a dividend of 1000 or more
};

void DivideFractionByIntegerUntil(RunContext& ctx, const FractionOverInteger& rule);

// --- A fraction divided by a fraction with a whole quotient ---

// A divisor of one to three digits after IntT - 1 zeros or fewer; the quotient 2..9 or two
// digits by ExampleNo mod 4.
void ShortDivisorBranch(RunContext& ctx);

// A divisor of two to six digits with zeros inside when it is long; the quotient as above.
void LongDivisorBranch(RunContext& ctx);

// --- A fraction divided by a fraction with a fractional quotient (branches A to D) ---

// Branch A, B or C for a residue r of the card number of 1, 2 or 3; branch D otherwise:
// A: quotient of one or two whole digits, divisor 0,d or 0,dd, the dividend above 1;
// B: quotient below 1, divisor d,d / dd,d / d,dd, the dividend below 100;
// C: quotient of one or two whole digits, divisor d,d / dd,d / d,dd;
// D: quotient below 1, divisor and quotient sharing IntT + 2 places, one of them having one.
void FractionalQuotientBranchByResidue(RunContext& ctx, int32_t r);

// --- A whole number or a fraction divided by a power of ten ---

// A whole number of 1 to 3 digits (by ExampleNo mod 3), not 1, divided by 10^IntT or 10^(IntT+1).
void IntegerByPower(RunContext& ctx);
// Ten times such a number, divided by 10^e or 10^(e+1).
void TensByPower(RunContext& ctx, int32_t e);
// A fraction of 1..IntT places divided by a power of ten, both at times scaled down together.
void FractionByPower(RunContext& ctx);
// A whole number plus a fraction of 1..IntT places, divided by a power of ten.
void MixedByPower(RunContext& ctx);

}  // namespace dc
