/*
 * Implements RandomSource. Seed spreads a 64-bit seed over four state words with SplitMix64,
 * NextWord steps the xoshiro256** state, and Random maps the top 32 bits of words onto 0..n-1.
 */
#include "core/series/random_source.h"

#include <chrono>

namespace dc {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
  uint64_t x = seed;
  for (auto& word : state_) word = SplitMix64(x);
}

uint64_t RandomSource::NextWord() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int32_t RandomSource::Random(int32_t n) {
  // Lemire's multiply-and-reject on 32-bit words: exact uniformity, usually one word.
  uint32_t word = static_cast<uint32_t>(NextWord() >> 32);
  // The word is taken before this test, so n <= 1 still consumes a draw.
  if (n <= 1) return 0;
  const uint32_t range = static_cast<uint32_t>(n);
  uint64_t product = static_cast<uint64_t>(word) * range;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < range) {
    // threshold is 2^32 mod n, computed as (2^32 - n) mod n in 32-bit arithmetic; only low parts
    // below it are biased, and those are redrawn. For n = 3 the threshold is 1.
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      word = static_cast<uint32_t>(NextWord() >> 32);
      product = static_cast<uint64_t>(word) * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int32_t>(product >> 32);
}

uint64_t SeedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace dc
