#pragma once

#include <cstdint>
#include <utility>

#include "core/run/run_context.h"

namespace dc::test {

// The order of draws is checked by replaying the expected sequence on a copy of the record
// with the same seed: the two must give the same operands and leave the generator at the same
// place.

// Seeds 0..kReplaySeeds-1: how many times each replay is run.
constexpr int kReplaySeeds = 60;

// A record at a card position, seeded.
RunContext Record(int card, int example, int level, uint64_t seed);

// The exchange that ends many generators, replayed: (a, b) as drawn, then one draw.
std::pair<double, double> Exchanged(RunContext& replay, double a, double b);

// The generated operands are `operands` and both records are at the same draw.
void ExpectSameRun(RunContext& ctx, RunContext& replay, std::pair<double, double> operands,
                   uint64_t seed);

// The blocks that every operation builds on, replayed from the raw draws (Random calls) and
// the arithmetic their rules state, never through the program's own blocks: a fault in a block
// then shows as a difference instead of turning up on both sides of a replay.

// RandomDigits(n): n digits, the first 1..9, the others 0..9, the whole text drawn again while
// its last digit is 0; 0 for n = 0 without a draw.
int32_t ReplayRandomDigits(RunContext& replay, int32_t n);

// MakeFraction(whole, places, digits): c of `digits` digits over 10^places, its complement to 1
// and the length of the text of 10^places - c; sets OperandA, Complement and DigitCount.
void ReplayMakeFraction(RunContext& replay, int32_t whole, int32_t places, int32_t digits);

// The whole parts of two addends (levels 1 and 2) by the pattern m mod 3 and the position, then
// the exchange at random; sets IntA and IntB.
void ReplayAddWholePair(RunContext& replay, int32_t m);

// The whole parts of minuend and subtrahend by n mod 5 (levels 1 and 2) and, for the hard pair
// (level 3), by the position too; sets IntA and IntB.
void ReplaySubWholePair(RunContext& replay, int32_t n);
void ReplaySubWholePairHard(RunContext& replay, int32_t n);

// The whole parts of two factors by x mod 10 (zero, one-digit, two-digit or tens each), then
// the exchange at random; sets IntC and IntD.
void ReplayWholePartPair(RunContext& replay, int32_t x);

}  // namespace dc::test
