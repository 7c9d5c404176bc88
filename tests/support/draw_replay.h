#pragma once

#include <cstdint>
#include <utility>

#include "core/run_context.h"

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

}  // namespace dc::test
