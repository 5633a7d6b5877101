// The scene walked frame by frame on the simulated clock: from a fixed start tick (which seeds its random numbers)
// and date, frame n drawn at the tick a 60 Hz run draws it, so that a walk is the same wherever it is drawn.
#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "scene/greeting_text.h"
#include "scene/program_link.h"

struct WalkSettings {
  CalendarDate date;             // decides the banner
  uint32_t startTick;            // the tick the scene starts at, which seeds its random numbers
  bool frameRateOverlay;         // F pressed before the first frame
  const GreetingText* greeting;  // the lines shown; must live until StopFrameWalk
};

struct FrameWalk {
  DisplayWindow* window;  // not owned; the scene reads its key table
  long long nextFrame;    // the frame DrawNextWalkFrame draws
  bool sceneStarted;
};

// Starts the scene in `window`, whose OpenGL context is current. 1 ready; 0 when the scene could not start, with
// nothing of it left running.
int StartFrameWalk(FrameWalk* walk, DisplayWindow* window, const WalkSettings* settings);
// Starts the scene again from the program's start in the same window: every animation back where a fresh process
// has it, so that the walk is the one a fresh process makes with these settings. 1 ready; 0 as StartFrameWalk.
int RestartFrameWalk(FrameWalk* walk, const WalkSettings* settings);
// Draws the next frame at its tick into the window's surface. Returns true when the scene started its music in it.
bool DrawNextWalkFrame(FrameWalk* walk);
// Shuts the scene down, and the built-in greeting is the one shown again.
void StopFrameWalk(FrameWalk* walk);
