// The demo's scene drawn offscreen on the simulated clock: frame n at the tick a 60 Hz run draws it.
#pragma once
#include <cstdint>
#include <string>

#include "app/display_window.h"
#include "capture/read_back_pixels.h"
#include "scene/frame_walk.h"

// The program's own display window, made on the headless backend (a window with no display whose OpenGL surface
// is a pixel buffer), and the scene walked on it.
struct DemoFrames {
  WindowClassInfo classInfo;
  KeyboardState keys;
  DisplayWindow window;
  FrameWalk walk;
  bool windowSystemStarted;
  bool classRegistered;
  bool windowOpen;
};

// Opens the display window and starts the scene on it. 1 ready; 0 with `failure` set and nothing left open.
int StartDemoFrames(DemoFrames* demo, const WalkSettings* settings, std::string* failure);
// Starts the scene again from the program's start, for the next recording in the same window: every animation
// back where a fresh process has it, so that the recording is the one a fresh process makes with these settings.
// 1 ready; 0 with `failure` set and nothing left open.
int RestartDemoScene(DemoFrames* demo, const WalkSettings* settings, std::string* failure);
// Draws the next frame at its tick and reads it back into `pixels`, laid out as capture/read_back_pixels.h says.
// Returns true when the scene started its music in this frame.
bool DrawDemoFrame(DemoFrames* demo, unsigned char* pixels);
void StopDemoFrames(DemoFrames* demo);
int DemoWidth(const DemoFrames* demo);
int DemoHeight(const DemoFrames* demo);
