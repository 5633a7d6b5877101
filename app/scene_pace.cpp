// The scene's pace: 60 steps a second on the program's clock, whatever the rate at which frames are drawn.
#include "app/scene_pace.h"

namespace {

constexpr uint64_t nanosecondsPerSecond = 1000000000u;
// A frame that comes up to a quarter of a step early still takes its step: a display's refresh wavers a little
// either way around its 60 Hz, and a frame the program spaces itself is never early but may be late by most of a step.
constexpr uint64_t earlyAllowance = nanosecondsPerSecond / sceneStepsPerSecond / 4;

// Step n of a run (the first frame's is 1) falls on origin + (n - 1) / 60 s, rounded up to the nanosecond.
uint64_t MomentOfStep(const ScenePace* pace, uint64_t step) {
  return pace->origin + ((step - 1) * nanosecondsPerSecond + sceneStepsPerSecond - 1) / sceneStepsPerSecond;
}

void StartRun(ScenePace* pace, uint64_t now) {
  pace->running = 1;
  pace->origin = now;
  pace->steps = 1;
}

}  // namespace

void StartScenePace(ScenePace* pace) {
  pace->running = 0;
  pace->origin = 0;
  pace->steps = 0;
}

int TakeDueSteps(ScenePace* pace, uint64_t now) {
  if (!pace->running || now < pace->origin) {
    StartRun(pace, now);
    return 1;
  }
  const uint64_t dueByNow = ((now - pace->origin) + earlyAllowance) * sceneStepsPerSecond / nanosecondsPerSecond + 1;
  if (dueByNow <= pace->steps) return 0;
  const uint64_t due = dueByNow - pace->steps;
  if (due > uint64_t(mostStepsPerFrame)) {
    StartRun(pace, now);  // the steps of the gap beyond these are dropped
    return mostStepsPerFrame;
  }
  pace->steps = dueByNow;
  return int(due);
}

uint64_t NextStepMoment(const ScenePace* pace) {
  if (!pace->running) return 0;
  const uint64_t moment = MomentOfStep(pace, pace->steps + 1);
  return moment > earlyAllowance ? moment - earlyAllowance : 0;
}
