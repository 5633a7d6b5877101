// The scene's pace: 60 steps a second on the program's clock, whatever the rate at which frames are drawn.
#pragma once
#include <cstdint>

inline constexpr uint64_t sceneStepsPerSecond = 60;
// The most steps one drawn frame catches up: a quarter of a second. Frames as slow as 4 a second still keep the
// scene in time with its music; a longer gap (a hidden page, a suspended laptop, a debugger) is a stall, and the
// scene goes on from where it stood instead of racing through the seconds it missed.
inline constexpr int mostStepsPerFrame = 15;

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
