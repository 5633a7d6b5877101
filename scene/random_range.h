// Random values in a range, drawn from the runtime's generator in the order the scene elements need them.
#pragma once

// low + (r / 32767) * (high - low) for the next generator value r: either bound can come out, and the
// bounds may be given high-first.
float RandomRange(float low, float high);

// The bounds a value is drawn between, as RandomRange takes them.
struct DrawnRange {
  float low;
  float high;
};
inline float RandomRange(DrawnRange range) { return RandomRange(range.low, range.high); }
