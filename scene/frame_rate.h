// The frames-per-second counter: frames counted over windows of a little more than a second.
#pragma once
#include <cstdint>

struct FrameRateCounter {
  uint64_t frameCount;
  uint64_t windowStartTick;  // the 32-bit tick count widened without sign
  uint64_t framesAtWindowStart;
  int64_t framesPerSecond;  // what the overlay shows: frames of the last closed window
  bool windowClosed;
};

// The counter as the process starts it: no frame counted, the first window opened at tick 0.
inline constexpr FrameRateCounter frameRateAtStart{0, 0, 0, 0, false};
extern FrameRateCounter frameRate;

void TickFrameRate();
