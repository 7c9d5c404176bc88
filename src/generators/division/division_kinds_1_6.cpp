// Division set, kinds 1 to 6: zero, one and the number itself as quotients, a whole number
// divided by a whole number, one divided by a fraction and a whole number divided by a fraction.
#include "core/run/decimal_blocks.h"
#include "generators/division/division_blocks.h"
#include "generators/division/division_generators.h"
#include "generators/multiplication/multiplication_blocks.h"

namespace dc {
namespace {

// IntT places on odd cards, IntT + 1 on even ones.
int32_t PlacesByParity(const RunContext& ctx) {
  return ctx.IntT + (ctx.CardNo % 2 == 0 ? 1 : 0);
}

// Kind 4 on cards with CardNo mod 4 of 0 or 1: IntB : IntA below 1 in lowest terms, or 1 : IntA
// at one position of the card. OperandA holds 1 on entry.
void ProperFraction(RunContext& ctx) {
  if ((ctx.CardNo + 1) % 12 == ctx.ExampleNo) return;
  if (ctx.IntA == 2) {
    ctx.IntA = 5;
    ctx.OperandB = 5;
  }
  do {
    ctx.IntB = ctx.Random(ctx.IntA - 2) + 2;
  } while (!(ctx.IntA % ctx.IntB != 0 && CoprimeRule(ctx.IntA, ctx.IntB)));
  ctx.OperandA = static_cast<double>(ctx.IntB * static_cast<long double>(ctx.OperandA));
}

// Kind 4 on the other cards: (w * IntA + IntB) : IntA, a mixed number w + IntB / IntA.
void MixedNumber(RunContext& ctx) {
  ctx.IntB = 1;
  if (ctx.IntA != 2) {
    do {
      ctx.IntB = ctx.Random(ctx.IntA - 1) + 1;
    } while (!CoprimeRule(ctx.IntA, ctx.IntB));
  }
  const int32_t w = RandomDigits(ctx, ctx.Random(2) + 1);
  ctx.OperandA = static_cast<double>(int64_t{w} * ctx.IntA +
                                     ctx.IntB * static_cast<long double>(ctx.OperandA));
}

// Kind 5, CardNo mod 4 of 0 or 1: a divisor of IntT places whose digits stay below 1000 and
// whose reciprocal has at most IntT places.
void OneByDivisorBelowOne(RunContext& ctx) {
  for (;;) {
    MakeFiniteDivisor(ctx, ctx.IntT);
    ctx.Answer = static_cast<double>(1.0L / ctx.OperandB);
    if (Round(PowerOfTen(ctx.IntT) * ctx.OperandB) >= 1000) continue;
    if (IsWholeText(ctx.Answer) || PlacesOf(ctx.Answer) <= ctx.IntT) return;
  }
}

// Kind 5, CardNo mod 4 of 2 or 3: a divisor above 1 whose reciprocal is written with IntT + 1
// or IntT + 2 characters (IntT made even).
void OneByDivisorAboveOne(RunContext& ctx) {
  for (;;) {
    RaiseToEven(ctx);
    MakeFiniteDivisor(ctx, 3);
    ctx.IntA = static_cast<int32_t>(Round(ctx.OperandB * 1000.0L));
    ctx.OperandB = OverPowerOfTen(ctx.IntA, ctx.Random(2) == 1 ? 2 : 1);
    ctx.Answer = static_cast<double>(1.0L / ctx.OperandB);
    const int32_t length = TextLengthOf(ctx.Answer);
    if (ctx.OperandB <= 1.0L || length > ctx.IntT + 2 || length < ctx.IntT + 1) continue;
    return;
  }
}

// Kind 6, CardNo mod 4 of 0 or 1: an odd whole number not ending in 5 (times a common factor at
// even positions) divided by a fraction between 1 and 100 of at most three digits.
void WholeByDivisorAboveOne(RunContext& ctx) {
  for (;;) {
    RaiseToEven(ctx);
    MakeFiniteDivisor(ctx, 3);
    ctx.IntA = static_cast<int32_t>(Round(ctx.OperandB * 1000.0L));
    ctx.IntC = 1;
    if (ctx.ExampleNo % 2 == 0) ctx.IntC = DrawCommonFactor(ctx);
    ctx.OperandB = OverPowerOfTen(int64_t{ctx.IntA} * ctx.IntC, ctx.Random(2) == 1 ? 2 : 1);
    ctx.IntB = RandomDigits(ctx, ctx.Random(2) + 1);
    if (ctx.IntB <= ctx.OperandB || ctx.IntB % 2 == 0 || ctx.IntB % 5 == 0) continue;
    ctx.OperandA = ctx.IntB * ctx.IntC;
    ctx.Answer = static_cast<double>(static_cast<long double>(ctx.OperandA) / ctx.OperandB);
    if (ctx.OperandB <= 1.0L || ctx.OperandB >= 100.0L || ctx.OperandA >= 1000.0L) continue;
    // A whole quotient prints without places.
    const int32_t places = PlacesOf(ctx.Answer);
    if (places == 0) {
      if (ctx.IntT != 2) continue;
    } else if (places > ctx.IntT || places < ctx.IntT - 1) {
      continue;
    }
    if (TextLengthOf(ctx.OperandB) >= 5) continue;
    return;
  }
}

// Kind 6, CardNo mod 4 of 2 or 3: a whole number of one or two digits (times a common factor
// at even positions when the divisor is small) divided by a fraction below 1, shifted with two
// chances in three when IntT exceeds 2; a shifted divisor must leave a fractional quotient.
void WholeByDivisorBelowOne(RunContext& ctx) {
  for (;;) {
    MakeFiniteDivisor(ctx, ctx.IntT);
    ctx.IntA = static_cast<int32_t>(Round(ctx.OperandB * 1000000.0L));
    while (ctx.IntA % 10 == 0) ctx.IntA /= 10;
    ctx.IntC = 1;
    ctx.IntD = 0;
    if (ctx.ExampleNo % 2 == 0 && ctx.OperandB < 0.3L) ctx.IntC = DrawCommonFactor(ctx);
    ctx.OperandB = OverPowerOfTen(int64_t{ctx.IntA} * ctx.IntC, ctx.IntT);
    ctx.OperandA = RandomDigits(ctx, ctx.Random(2) + 1) * ctx.IntC;
    if (ctx.IntT > 2) {
      // IntB: the places up to and including the first non-zero decimal of the divisor.
      ctx.Answer = ctx.OperandB;
      ctx.IntB = 0;
      while (ctx.Answer < 1.0L) {
        ctx.Answer = static_cast<double>(ctx.Answer * 10.0L);
        ++ctx.IntB;
      }
      // The chance is drawn only for a divisor with places to give up.
      if (ctx.IntB > 0 && ctx.Random(3) < 2) {
        ctx.OperandB = static_cast<double>(ctx.OperandB * PowerOfTen(ctx.Random(ctx.IntB)));
        ctx.IntD = 1;
      }
    }
    ctx.Answer = static_cast<double>(static_cast<long double>(ctx.OperandA) / ctx.OperandB);
    const long double largest = ctx.IntT >= 5 ? 10000.0L : 1000.0L;
    if (ctx.OperandB >= 1.0L || ctx.OperandA <= 1.0L || ctx.IntA * ctx.IntC >= 1000 ||
        ctx.Answer >= largest) {
      continue;
    }
    const int32_t places = PlacesOf(ctx.Answer);
    if (places == 0) {
      if (ctx.IntD == 0) return;
      continue;
    }
    const int32_t r = ctx.Random(ctx.CardNo % 2 + 1);
    if (places == ctx.IntT - r) return;
  }
}

}  // namespace

void DivideZeroByFraction(RunContext& ctx, int /*kind*/) {
  ctx.IntT = FixedPlaces(ctx);
  DivideFractionFor(ctx, PlacesByParity(ctx), FractionQuotient::kZero);
}

void DivideFractionByOne(RunContext& ctx, int /*kind*/) {
  ctx.IntT = FixedPlaces(ctx);
  DivideFractionFor(ctx, PlacesByParity(ctx), FractionQuotient::kItself);
}

void DivideFractionByItself(RunContext& ctx, int /*kind*/) {
  ctx.IntT = FixedPlaces(ctx);
  DivideFractionFor(ctx, PlacesByParity(ctx), FractionQuotient::kOne);
}

void DivideWholeByWhole(RunContext& ctx, int /*kind*/) {
  ctx.IntT = EvenFirstPlaces(ctx);
  do {
    ReciprocalPair(ctx, ctx.IntT);
    ctx.IntA = static_cast<int32_t>(Round(ctx.OperandB));
    ctx.OperandB = ctx.IntA;
  } while (!(ctx.IntA < 1000 && static_cast<long double>(ctx.OperandA) * ctx.OperandB < 1000.0L &&
             NotPowerOfTen(ctx.IntA)));
  // The pair multiplies to 1.
  ctx.OperandA = static_cast<double>(static_cast<long double>(ctx.OperandA) * ctx.OperandB);
  if (ctx.CardNo % 4 <= 1) {
    ProperFraction(ctx);
  } else {
    MixedNumber(ctx);
  }
}

void DivideOneByFraction(RunContext& ctx, int /*kind*/) {
  ctx.IntT = EvenFirstPlaces(ctx);
  ctx.OperandA = 1;
  if (ctx.CardNo % 4 <= 1) {
    OneByDivisorBelowOne(ctx);
  } else {
    OneByDivisorAboveOne(ctx);
  }
}

void DivideWholeByFraction(RunContext& ctx, int /*kind*/) {
  ctx.IntT = EvenFirstPlaces(ctx);
  if (ctx.CardNo % 4 <= 1) {
    WholeByDivisorAboveOne(ctx);
  } else {
    WholeByDivisorBelowOne(ctx);
  }
}

}  // namespace dc
