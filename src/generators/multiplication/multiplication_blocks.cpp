#include "generators/multiplication/multiplication_blocks.h"

#include "core/decimal_blocks.h"

namespace dc {

void ReciprocalPair(RunContext& ctx, int32_t n) {
  // Every power of 2 below 10^n, then every power of 5 below it; at most 37 for n = 8. The
  // draw is over the whole list, so the candidates that do not divide 10^n (or leave too
  // large a cofactor) are drawn and refused.
  const int32_t scale = OneThenZeros(n + 1);
  int32_t candidates[40];
  int32_t count = 0;
  for (int32_t power = 2; power < scale; power *= 2) candidates[count++] = power;
  for (int32_t power = 5; power < scale; power *= 5) candidates[count++] = power;
  int32_t r = 0;
  do {
    r = candidates[ctx.Random(count)];
    ctx.OperandA = OverPowerOfTen(r, n);
    ctx.OperandB = static_cast<double>(static_cast<long double>(scale) / r);
  } while (!(scale % r == 0 && ctx.OperandB < 10000.0L));
}

}  // namespace dc
