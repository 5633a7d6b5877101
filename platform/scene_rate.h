// The scene's rate, and where the frames of a walk through it fall: one step of the scene a frame, frame n at the
// tick and the moment a run at that rate reaches it, however long each frame takes to draw.
#pragma once
#include <cstdint>

// Steps of the scene a second: its own time, whatever the rate frames are drawn at. A walk shows one a frame, and the
// recorder's video plays them back at this rate.
inline constexpr int sceneStepsPerSecond = 60;

// Frame n's tick: `startTick` + n * 1000 / 60 in whole milliseconds, where a 60 Hz run's frames fall: 0, 16, 33, ...
constexpr uint32_t WalkFrameTick(uint32_t startTick, uint64_t frame) {
  return startTick + uint32_t(frame * 1000u / uint64_t(sceneStepsPerSecond));
}

// Frame n's moment on a precise clock that reads 0 at frame 0: n / 60 s in whole nanoseconds.
constexpr uint64_t WalkFrameMoment(uint64_t frame) {
  return frame * 1000000000u / uint64_t(sceneStepsPerSecond);
}
