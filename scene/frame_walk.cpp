// The scene walked frame by frame on the simulated clock, the same wherever it is drawn.
#include "scene/frame_walk.h"

#include "platform/scene_rate.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"

int StartFrameWalk(FrameWalk* walk, DisplayWindow* window, const WalkSettings* settings) {
  *walk = FrameWalk{window, 0, false};
  SetSimulatedDate(settings->date);
  SetSimulatedTickCount(settings->startTick);
  ChooseGreeting(settings->greeting);
  if (InitScene(window, window->keys) != 1) {
    ShutdownScene();
    ChooseGreeting(nullptr);
    return 0;
  }
  walk->sceneStarted = true;
  // As if F had been pressed before the first frame: the scene's own key handling turns the overlay on.
  if (settings->frameRateOverlay) window->keys->down[frameRateKey] = 1;
  return 1;
}

int RestartFrameWalk(FrameWalk* walk, const WalkSettings* settings) {
  if (walk->sceneStarted) ShutdownScene();
  walk->sceneStarted = false;
  // InitScene leaves these alone: they live for the whole run of the program.
  ResetSceneToStart();
  *walk->window->keys = KeyboardState{};
  return StartFrameWalk(walk, walk->window, settings);
}

bool DrawNextWalkFrame(FrameWalk* walk) {
  // The frames fall where a 60 Hz run's would, from the tick the program started at.
  SetSimulatedTickCount(WalkFrameTick(sceneStartTick, walk->nextFrame));
  const int musicBefore = musicStarted;
  UpdateScene();
  DrawScene();
  walk->nextFrame += 1;
  return musicBefore == 0 && musicStarted != 0;
}

void StopFrameWalk(FrameWalk* walk) {
  if (walk->sceneStarted) ShutdownScene();
  walk->sceneStarted = false;
  ChooseGreeting(nullptr);
}
