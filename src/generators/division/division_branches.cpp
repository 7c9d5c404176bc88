/*
 * Builds the operands of division examples by draw-and-retry loops: each fills some of IntA to
 * IntD, sets the divisor OperandB and the dividend OperandA (often from a trial quotient kept in
 * Answer), and repeats until the shape tests accept. All read the place count IntT set by the
 * caller, plus CardNo and ExampleNo; LongDivisorBranch also rewrites IntT. No loop has a bound:
 * each returns only on an accepted draw.
 */
#include "generators/division/division_branches.h"

#include <algorithm>

#include "core/run/decimal_blocks.h"

namespace dc {
namespace {

constexpr IntRange kOneDigitAboveOne{2, 9};

bool PassesProductTest(int32_t places, ProductTest test, int64_t p) {
  // kPlain, or one place, refuses p ending in 0; kOneZero with more places refuses p not ending in
  // 0, then also 10 and any p ending in 00. With three places, 120 passes kOneZero while 123, 1200
  // and 10 fail.
  if (test == ProductTest::kPlain || places == 1) {
    if (p % 10 == 0) return false;
  } else if (p % 10 != 0) {
    return false;
  }
  return test == ProductTest::kPlain || !(p % 100 == 0 || p == 10);
}

// The whole quotient IntB: 2..9 at positions with ExampleNo mod 4 below 2, else two digits.
int32_t DrawWholeQuotient(RunContext& ctx) {
  return ctx.ExampleNo % 4 < 2 ? DrawFrom(ctx, kOneDigitAboveOne) : RandomDigits(ctx, 2);
}

// Divisor IntA / 10^IntT, dividend IntB times the divisor; returns the digits p of the dividend.
int64_t BuildForWholeQuotient(RunContext& ctx) {
  // The dividend is IntB times the divisor, so the quotient is exactly IntB: IntA 25, IntT 2, IntB
  // 6 give 0,25, then 1,5, and p = 150.
  ctx.OperandB = OverPowerOfTen(ctx.IntA, ctx.IntT);
  ctx.OperandA = static_cast<double>(ctx.IntB * static_cast<long double>(ctx.OperandB));
  return int64_t{ctx.IntA} * ctx.IntB;
}

bool WholeQuotientSizesAllowed(const RunContext& ctx, int64_t p) {
  // Refuses divisor digits of 1, a dividend of 1000 or more, and p ending in 00.
  return ctx.IntA != 1 && ctx.OperandA < 1000.0L && p % 100 != 0;
}

// Digits of the long divisor by IntT (1, 2, 3 or 5) and the parity of the position.
int32_t LongDivisorDigits(const RunContext& ctx) {
  if (ctx.IntT == 5) return 6;
  return ctx.IntT + (ctx.ExampleNo % 2 == 1 ? 1 : 2);
}

// A divisor of four digits with a zero in it, or of more than four with two zeros side by side.
bool LongDivisorHasZeros(int32_t digits) {
  // Short divisors pass untested; exactly 10000 fails both tests.
  if (digits < 1000) return true;
  return (digits < 10000 && ContainsZeroDigit(digits)) ||
         (digits > 10000 && ContainsTwoAdjacentZeros(digits));
}

// The dividend: the divisor times the trial quotient held in Answer.
void DividendFromTrialQuotient(RunContext& ctx) {
  ctx.OperandA = static_cast<double>(static_cast<long double>(ctx.OperandB) * ctx.Answer);
}

// A whole number of 3 - (ExampleNo mod 3) digits other than 1.
int32_t DrawSmallWhole(RunContext& ctx) {
  int32_t digits = 0;
  do {
    digits = RandomDigits(ctx, 3 - ctx.ExampleNo % 3);
  } while (digits == 1);
  return digits;
}

// 10^e on half of the card-position sums, 10^(e + 1) on the other half.
int32_t PowerForPosition(const RunContext& ctx, int32_t e) {
  return (ctx.ExampleNo + ctx.CardNo) % 6 > 2 ? OneThenZeros(e + 1) : OneThenZeros(e + 2);
}

// IntA places of a fraction (1..IntT by position) and a power 10^IntB with IntA + IntB equal to
// IntT or IntT + 1.
void FractionOverPower(RunContext& ctx) {
  // IntA cycles from IntT down to 1: IntT 3, ExampleNo 4 gives 3 - 1 = 2.
  ctx.IntA = ctx.IntT - ctx.ExampleNo % ctx.IntT;
  do {
    // IntB starts at IntT - IntA or one more; a draw giving IntB of 0, or a sum above IntT + 1, is
    // repeated.
    ctx.IntB = ctx.Random(2) + ctx.IntT - ctx.IntA;
  } while (!(ctx.IntB > 0 && ctx.IntA + ctx.IntB < ctx.IntT + 2));
  ctx.OperandA = OverPowerOfTen(RandomDigits(ctx, ctx.IntA), ctx.IntA);
  ctx.OperandB = OneThenZeros(ctx.IntB + 1);
}

// Dividend and divisor both divided by 10^k: the quotient stays.
void ScaleBothDown(RunContext& ctx, int32_t k) {
  ctx.OperandA = OverPowerOfTen(ctx.OperandA, k);
  ctx.OperandB = OverPowerOfTen(ctx.OperandB, k);
  // IntB drops by k along with the divisor; FractionByPower reads it again before its second
  // scaling.
  ctx.IntB -= k;
}

}  // namespace

void DivideFractionByIntegerUntil(RunContext& ctx, const FractionOverInteger& rule) {
  for (;;) {
    // The digit count (CardNo + ExampleNo) mod (IntT + 2) + 1 runs from 1 to IntT + 2.
    ctx.IntA = RandomDigits(ctx, (ctx.CardNo + ctx.ExampleNo) % (ctx.IntT + 2) + 1);
    // A zero card needs room for a zero inside the quotient digits, so a quotient below 100 is
    // redrawn with three digits.
    if (ctx.IntT > 2 && IsZeroCard(ctx, rule.zero_cards) && ctx.IntA < 100) {
      ctx.IntA = RandomDigits(ctx, 3);
    }
    ctx.IntB = rule.two_digit_divisor ? RandomDigits(ctx, 2) : DrawFrom(ctx, kOneDigitAboveOne);
    const int64_t p = int64_t{ctx.IntA} * ctx.IntB;
    // Dividend p / 10^IntT over IntB leaves quotient IntA / 10^IntT: IntA 204, IntB 7, IntT 3 give
    // 1,428 : 7 = 0,204.
    ctx.OperandA = OverPowerOfTen(p, ctx.IntT);
    ctx.OperandB = ctx.IntB;
    if (!PassesProductTest(ctx.IntT, rule.test, p)) continue;
    if (rule.bounded && (ProductMayOverflow(ctx.IntA, ctx.IntB) || ctx.OperandA >= 1000.0L)) {
      continue;
    }
    if (MiddleZeroRule(ctx, rule.zero_cards)) return;
  }
}

void ShortDivisorBranch(RunContext& ctx) {
  for (;;) {
    ctx.IntC = std::min(ctx.IntT, 3);
    ctx.IntA = RandomDigits(ctx, ctx.ExampleNo % ctx.IntC + 1);
    ctx.IntB = DrawWholeQuotient(ctx);
    const int64_t p = BuildForWholeQuotient(ctx);
    if (!WholeQuotientSizesAllowed(ctx, p)) continue;
    if (WholeQuotientRule(ctx, p)) return;
  }
}

void LongDivisorBranch(RunContext& ctx) {
  for (;;) {
    // These write back to ctx.IntT, so code that runs after this branch sees the lowered count.
    if (ctx.IntT == 4) ctx.IntT = 3;
    if (ctx.IntT == 6) ctx.IntT = 5;
    ctx.IntA = RandomDigits(ctx, LongDivisorDigits(ctx));
    ctx.IntB = DrawWholeQuotient(ctx);
    if (ctx.IntT == 5) ctx.IntB = DrawFrom(ctx, kOneDigitAboveOne);
    const int64_t p = BuildForWholeQuotient(ctx);
    if (!WholeQuotientSizesAllowed(ctx, p)) continue;
    if (!LongDivisorHasZeros(ctx.IntA)) continue;
    if (WholeQuotientRule(ctx, p)) return;
  }
}

namespace {

void FractionalQuotientBranchA(RunContext& ctx) {
  for (;;) {
    ctx.IntA = ctx.ExampleNo % 2 + ctx.IntT;
    // IntA is the number of quotient places; one or two more digits than places give one or two
    // whole digits.
    ctx.IntB = RandomDigits(ctx, ctx.IntA + (ctx.ExampleNo % 4 < 2 ? 1 : 2));
    ctx.Answer = OverPowerOfTen(ctx.IntB, ctx.IntA);
    // The divisor: two digits over 100, one digit over 10, or one digit over 100 when the quotient
    // has two whole digits.
    switch (ctx.ExampleNo % 3) {
      case 0:
        ctx.IntC = 2;
        ctx.IntD = RandomDigits(ctx, 2);
        break;
      case 1:
        ctx.IntC = 1;
        ctx.IntD = DrawFrom(ctx, kOneDigitAboveOne);
        break;
      default:
        ctx.IntD = DrawFrom(ctx, kOneDigitAboveOne);
        ctx.IntC = ctx.Answer >= 10.0L ? 2 : 1;
        break;
    }
    ctx.OperandB = OverPowerOfTen(ctx.IntD, ctx.IntC);
    DividendFromTrialQuotient(ctx);
    if (ctx.OperandA >= 1000.0L || ctx.OperandA <= 1.0L || ProductMayOverflow(ctx.IntD, ctx.IntB)) {
      continue;
    }
    // IntT 2, ExampleNo 5, a one-digit divisor over 10: s = 3 + 1 - 2 = 2, so p must end in
    // exactly one zero.
    if (DividendPlaceRule(ctx.IntA + ctx.IntC - ctx.IntT, int64_t{ctx.IntB} * ctx.IntD)) return;
  }
}

void FractionalQuotientBranchB(RunContext& ctx) {
  for (;;) {
    ctx.IntA = RandomDigits(ctx, ctx.ExampleNo % 3 == 1 ? 2 : 3);
    ctx.IntC = ctx.ExampleNo % 3 == 0 ? 3 : 2;
    // ExampleNo mod 3 of 0, 1, 2 gives divisors of three digits over 100, two digits over 10 and
    // three digits over 10.
    ctx.OperandB = OverPowerOfTen(ctx.IntA, ctx.IntC - 1);
    ctx.IntB = RandomDigits(ctx, ctx.Random(ctx.IntT + 1) + 1);
    ctx.Answer = OverPowerOfTen(ctx.IntB, ctx.IntT + 1);
    DividendFromTrialQuotient(ctx);
    if (ctx.OperandA >= 100.0L || ctx.IntB == 1 || ProductMayOverflow(ctx.IntA, ctx.IntB)) {
      continue;
    }
    // The quotient's IntT + 1 places plus the divisor's IntC - 1, less IntT, equal IntC, so IntC
    // is passed as s.
    if (DividendPlaceRule(ctx.IntC, int64_t{ctx.IntB} * ctx.IntA)) return;
  }
}

void FractionalQuotientBranchC(RunContext& ctx) {
  for (;;) {
    ctx.IntA = RandomDigits(ctx, ctx.ExampleNo % 3 == 1 ? 2 : 3);
    ctx.IntC = ctx.ExampleNo % 3 == 0 ? 2 : 1;
    ctx.OperandB = OverPowerOfTen(ctx.IntA, ctx.IntC);
    ctx.IntB = ctx.ExampleNo % 2 + ctx.IntT;
    ctx.IntD = RandomDigits(ctx, ctx.IntB + (ctx.ExampleNo % 4 < 2 ? 1 : 2));
    ctx.Answer = OverPowerOfTen(ctx.IntD, ctx.IntB);
    DividendFromTrialQuotient(ctx);
    if (ctx.OperandA >= 1000.0L || ProductMayOverflow(ctx.IntA, ctx.IntD)) continue;
    if (DividendPlaceRule(ctx.IntC + ctx.IntB - ctx.IntT, int64_t{ctx.IntD} * ctx.IntA)) return;
  }
}

void FractionalQuotientBranchD(RunContext& ctx) {
  for (;;) {
    ctx.IntC = ctx.Random(ctx.IntT + 1) + 1;
    ctx.IntD = RandomDigits(ctx, ctx.Random(ctx.IntC) + 1);
    ctx.OperandB = OverPowerOfTen(ctx.IntD, ctx.IntC);
    ctx.IntA = ctx.Random(2) + ctx.IntT + 1 - ctx.IntC;
    ctx.IntB = RandomDigits(ctx, ctx.Random(ctx.IntA) + 1);
    ctx.Answer = OverPowerOfTen(ctx.IntB, ctx.IntA);
    DividendFromTrialQuotient(ctx);
    if (ctx.OperandA >= 1000.0L || ctx.IntB == 1 || ctx.IntD == 1 || ctx.IntD >= 1000 ||
        ProductMayOverflow(ctx.IntD, ctx.IntB) || ctx.Answer >= 1.0L ||
        !NotPowerOfTen(static_cast<int32_t>(Round(ctx.OperandA * 1000000.0L)))) {
      continue;
    }
    // Either the quotient or the divisor must carry more than IntT places.
    if (!(ctx.IntA > ctx.IntT || ctx.IntC > ctx.IntT)) continue;
    // Only a total of IntT + 2 places whose digit product ends in exactly one zero is kept,
    // leaving the dividend IntT + 1 places.
    if (ctx.IntA + ctx.IntC == ctx.IntT + 2 && EndsInExactlyOneZero(int64_t{ctx.IntD} * ctx.IntB)) {
      return;
    }
  }
}

}  // namespace

void FractionalQuotientBranchByResidue(RunContext& ctx, int32_t r) {
  switch (r) {
    case 1:
      return FractionalQuotientBranchA(ctx);
    case 2:
      return FractionalQuotientBranchB(ctx);
    case 3:
      return FractionalQuotientBranchC(ctx);
    default:
      return FractionalQuotientBranchD(ctx);
  }
}

void IntegerByPower(RunContext& ctx) {
  ctx.IntA = PowerForPosition(ctx, ctx.IntT);
  ctx.IntB = DrawSmallWhole(ctx);
  ctx.OperandA = ctx.IntB;
  ctx.OperandB = ctx.IntA;
}

void TensByPower(RunContext& ctx, int32_t e) {
  ctx.IntA = PowerForPosition(ctx, e);
  ctx.IntB = DrawSmallWhole(ctx);
  ctx.OperandA = 10 * ctx.IntB;
  ctx.OperandB = ctx.IntA;
}

void FractionByPower(RunContext& ctx) {
  FractionOverPower(ctx);
  // The 100 step runs only for IntB above 2 and lowers it by 2, so the 10 step then needs IntB
  // still above 1: IntB 3 scaled by 100 becomes 1 and skips it.
  if (ctx.IntB > 2 && ctx.Random(2) == 1) ScaleBothDown(ctx, 2);
  if (ctx.IntB > 1 && ctx.Random(2) == 1) ScaleBothDown(ctx, 1);
}

void MixedByPower(RunContext& ctx) {
  FractionOverPower(ctx);
  // Level 1 cycles the whole part's digit count 3, 2, 1 by position; other levels draw it.
  const int32_t digits = ctx.Level == 1 ? 3 - ctx.ExampleNo % 3 : ctx.Random(3) + 1;
  ctx.OperandA =
      static_cast<double>(static_cast<long double>(ctx.OperandA) + RandomDigits(ctx, digits));
}

}  // namespace dc
