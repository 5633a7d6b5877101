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

extern FrameRateCounter frameRate;

void TickFrameRate();
