// The frames-per-second counter: frames counted over windows of a little more than a second.
#include "scene/frame_rate.h"

#include "platform/clock.h"

FrameRateCounter frameRate = frameRateAtStart;

namespace {
constexpr uint32_t windowLength = 1000;  // milliseconds
}

void TickFrameRate() {
  if (frameRate.windowClosed) {
    frameRate.windowStartTick = ReadTickCount();
    frameRate.framesAtWindowStart = frameRate.frameCount;
    frameRate.windowClosed = false;
  }
  // The elapsed time is taken modulo 2^32, so a window that spans the tick count's wrap still closes
  // after a second. The first window counts as opened at tick 0 and closes on the very first call.
  const uint32_t elapsed = ReadTickCount() - uint32_t(frameRate.windowStartTick);
  if (frameRate.frameCount == 0 || elapsed >= windowLength) {
    frameRate.framesPerSecond = int64_t(frameRate.frameCount - frameRate.framesAtWindowStart);
    frameRate.windowClosed = true;
  }
  frameRate.frameCount += 1;
}
