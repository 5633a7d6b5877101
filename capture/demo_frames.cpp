// The demo's scene drawn offscreen on the simulated clock: frame n at the tick a 60 Hz run draws it.
#include "capture/demo_frames.h"

#include <cstring>

#include "platform/gl.h"
#include "platform/window_system.h"

namespace {

constexpr const char* recordingTitle = "Wintergreet";
constexpr const char* sceneFailure = "the scene could not start";

}  // namespace

// Each step runs only if the one before it succeeded, and its flag records that it did. The struct
// is zeroed first so every flag starts false, and StopDemoFrames on a failure undoes just the
// steps taken.
int StartDemoFrames(DemoFrames* demo, const WalkSettings* settings, std::string* failure) {
  std::memset(demo, 0, sizeof *demo);
  demo->classInfo = WindowClassInfo{displayClassName};
  PrepareDisplayRecord(&demo->window, &demo->keys, &demo->classInfo, recordingTitle, 0);
  demo->windowSystemStarted = StartWindowSystem() == 1;
  demo->classRegistered = demo->windowSystemStarted && RegisterDisplayClass(&demo->classInfo) == 1;
  demo->windowOpen = demo->classRegistered && CreateDisplayWindow(&demo->window) == 1;
  if (!demo->windowOpen) {
    *failure = "no OpenGL surface could be made without a display";
    StopDemoFrames(demo);
    return 0;
  }
  if (StartFrameWalk(&demo->walk, &demo->window, settings) != 1) {
    *failure = sceneFailure;
    StopDemoFrames(demo);
    return 0;
  }
  return 1;
}

// A failed restart stops the whole demo, window included, not only the scene.
int RestartDemoScene(DemoFrames* demo, const WalkSettings* settings, std::string* failure) {
  if (RestartFrameWalk(&demo->walk, settings) != 1) {
    *failure = sceneFailure;
    StopDemoFrames(demo);
    return 0;
  }
  return 1;
}

bool DrawDemoFrame(DemoFrames* demo, unsigned char* pixels) {
  const bool musicStartedNow = DrawNextWalkFrame(&demo->walk);
  // Rows come back with no padding, starting at the bottom left, so `pixels` must hold
  // ReadBackBytes(width, height), e.g. 800 x 600 x 4 = 1,920,000 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, demo->window.width, demo->window.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  return musicStartedNow;
}

// Undoes StartDemoFrames in reverse order, each step only if its flag is set, then clears the flag
// so a second call skips it.
void StopDemoFrames(DemoFrames* demo) {
  StopFrameWalk(&demo->walk);
  if (demo->windowOpen) DestroyDisplayWindow(&demo->window);
  demo->windowOpen = false;
  if (demo->classRegistered) UnregisterWindowClass(demo->classInfo.className);
  demo->classRegistered = false;
  if (demo->windowSystemStarted) StopWindowSystem();
  demo->windowSystemStarted = false;
}

int DemoWidth(const DemoFrames* demo) { return demo->window.width; }
int DemoHeight(const DemoFrames* demo) { return demo->window.height; }
