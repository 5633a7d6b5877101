// The scene's pace: 60 steps a second on the program's clock, whatever the rate at which frames are drawn.
#pragma once
#include <cstdint>

#include "platform/scene_rate.h"  // sceneStepsPerSecond
// The most steps one drawn frame catches up: half a second. Frames as slow as 2 a second, and the hitches of up to
// 0.4 s a browser drawing in software shows on a slow processor (at the music's start, say), still keep the scene
// in time with its music, and 30 steps cost far less than a frame's drawing. A longer gap (a hidden page, a
// suspended laptop, a debugger) is a stall: the scene goes on from where it stood instead of racing through the
// seconds it missed, as a jump of more than half a second would no longer read as motion.
inline constexpr int mostStepsPerFrame = 30;

struct ScenePace {
  int running;      // 0 until the scene's first frame
  uint64_t origin;  // the clock's reading at the first frame of the current run
  uint64_t steps;   // steps taken since, the first frame's own included
};

void StartScenePace(ScenePace* pace);
// The steps due for a frame of the scene drawn at `now`, counted as taken: the first frame takes one; each later
// frame as many as the clock has gone on since, a frame's spacing late or early by up to a quarter of a step still
// counting as on time. 0 when the next step is not due yet. Past mostStepsPerFrame the rest is dropped, and so is a
// clock that went back: the run then starts anew from this frame.
int TakeDueSteps(ScenePace* pace, uint64_t now);
// The clock's reading at which the next step falls due.
uint64_t NextStepMoment(const ScenePace* pace);
