// The C runtime's random generator as the demo's original platform had it, so runs repeat from a seed.
#pragma once

inline constexpr int standardRandomMax = 32767;

void SeedStandardRandom(unsigned seed);
// The next value from 0 to 32767: state = state * 214013 + 2531011, value = (state >> 16) & 0x7FFF.
int NextStandardRandom();
