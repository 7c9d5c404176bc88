#pragma once

#include <cstdint>

namespace dc {

// A small seedable generator (xoshiro256**, seeded through splitmix64). Pure integer
// arithmetic, so a seed gives the same draws on every platform and compiler.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed);

  // Uniform integer 0..n-1 without bias. Every call is exactly one draw (one or more raw
  // words); n <= 1 gives 0 and still counts as a draw, so the order of draws never depends
  // on the value of n.
  int32_t Random(int32_t n);

  uint64_t NextWord();

 private:
  uint64_t state_[4];
};

// A seed taken from the clock, for runs that do not name one.
uint64_t SeedFromClock();

}  // namespace dc
