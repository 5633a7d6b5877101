// The demo's scene drawn offscreen on the simulated clock: frame n at the tick a 60 Hz run draws it.
#pragma once
#include <cstdint>
#include <string>

#include "app/display_window.h"
#include "capture/read_back_pixels.h"
#include "platform/clock.h"
#include "scene/greeting_text.h"

inline constexpr int videoFrameRate = 60;

struct DemoSettings {
  CalendarDate date;      // decides the banner
  uint32_t startTick;     // the tick the scene starts at, which seeds its random numbers
  bool frameRateOverlay;  // F pressed before the first frame
  const GreetingText* greeting;  // the lines shown; must live until StopDemoFrames
};

// The program's own display window, made on the headless backend (a window with no display whose OpenGL surface
// is a pixel buffer), and the scene on it.
struct DemoFrames {
  WindowClassInfo classInfo;
  KeyboardState keys;
  DisplayWindow window;
  long long nextFrame;
  bool windowSystemStarted;
  bool classRegistered;
  bool windowOpen;
  bool sceneStarted;
};

// The tick of frame n: sceneStartTick + n * 1000 / 60 in whole milliseconds, as a 60 Hz run sees it.
uint32_t DemoFrameTick(long long frame);

// Opens the display window and starts the scene on it. 1 ready; 0 with `failure` set and nothing left open.
int StartDemoFrames(DemoFrames* demo, const DemoSettings* settings, std::string* failure);
// Starts the scene again from the program's start, for the next recording in the same window: every animation
// back where a fresh process has it, so that the recording is the one a fresh process makes with these settings.
// 1 ready; 0 with `failure` set and nothing left open.
int RestartDemoScene(DemoFrames* demo, const DemoSettings* settings, std::string* failure);
// Draws the next frame at its tick and reads it back into `pixels`, laid out as capture/read_back_pixels.h says.
// Returns true when the scene started its music in this frame.
bool DrawDemoFrame(DemoFrames* demo, unsigned char* pixels);
void StopDemoFrames(DemoFrames* demo);
int DemoWidth(const DemoFrames* demo);
int DemoHeight(const DemoFrames* demo);
