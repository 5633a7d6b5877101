// How a drawn frame is read back and handed along the recorder: width x height pixels of four bytes each, blue,
// green, red and one to ignore, rows from the bottom up. That is the renderer's own layout, which it hands over
// without touching each pixel (reading RGB made it repack all 480,000 of them, ten times as long).
#pragma once
#include <cstddef>

inline constexpr int readBackPixelBytes = 4;

// The bytes of one frame read back.
inline constexpr size_t ReadBackBytes(int width, int height) {
  return size_t(width) * size_t(height) * readBackPixelBytes;
}
