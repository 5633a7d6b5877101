// random.h -- a small seeded generator so every run scatters stars and trees in exactly the same places.
#pragma once

#include <cstdint>

struct RandomState {
  uint64_t state;
};

inline RandomState SeedRandom(uint64_t seed) { return RandomState{seed}; }

// SplitMix64: tiny, well mixed, and identical on every compiler and C library (unlike rand()).
inline uint64_t NextRandomBits(RandomState& random) {
  uint64_t z = (random.state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline double NextRandom(RandomState& random, double low, double high) {
  const double unit = static_cast<double>(NextRandomBits(random) >> 11) * (1.0 / 9007199254740992.0);
  return low + unit * (high - low);
}
