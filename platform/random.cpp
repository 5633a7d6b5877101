// The C runtime's random generator as the demo's original platform had it, so runs repeat from a seed.
#include "platform/random.h"

#include <cstdint>

namespace {
uint32_t randomState = 1;  // the runtime's generator behaves as if seeded with 1 until told otherwise
}

void SeedStandardRandom(unsigned seed) { randomState = seed; }

int NextStandardRandom() {
  randomState = randomState * 214013u + 2531011u;
  return int((randomState >> 16) & 0x7FFFu);
}
