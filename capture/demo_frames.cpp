// The demo's scene drawn offscreen on the simulated clock: frame n at the tick a 60 Hz run draws it.
#include "capture/demo_frames.h"

#include <cstring>

#include "app/shell.h"
#include "platform/gl.h"
#include "platform/window_system.h"
#include "scene/frame_rate.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/sparkles.h"

namespace {

constexpr const char* recordingTitle = "Wintergreet";
constexpr int frameRateKey = 'F';

int StartScene(DemoFrames* demo, const DemoSettings* settings, std::string* failure) {
  SetSimulatedDate(settings->date);
  SetSimulatedTickCount(settings->startTick);
  ChooseGreeting(settings->greeting);
  if (InitScene(&demo->window, &demo->keys) != 1) {
    *failure = "the scene could not start";
    ShutdownScene();
    StopDemoFrames(demo);
    return 0;
  }
  demo->sceneStarted = true;
  // As if F had been pressed before the first frame: the scene's own key handling turns the overlay on.
  if (settings->frameRateOverlay) demo->keys.down[frameRateKey] = 1;
  return 1;
}

}  // namespace

uint32_t DemoFrameTick(long long frame) {
  // Whole milliseconds, so the frames fall where a 60 Hz run's would: 0, 16, 33, 50, 66, ...
  return sceneStartTick + uint32_t(uint64_t(frame) * 1000u / uint64_t(videoFrameRate));
}

int StartDemoFrames(DemoFrames* demo, const DemoSettings* settings, std::string* failure) {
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

  return StartScene(demo, settings, failure);
}

int RestartDemoScene(DemoFrames* demo, const DemoSettings* settings, std::string* failure) {
  if (demo->sceneStarted) ShutdownScene();
  demo->sceneStarted = false;
  // The state a process starts with, which InitScene leaves alone: it lives for the whole run of the program.
  frameRate = frameRateAtStart;
  greeting = greetingAtStart;
  panoramaAngle = 0.0f;
  sparkleSpin = 0.0f;
  showFrameRate = 0;
  musicStarted = 0;
  sceneStepCount = 0;
  demo->keys = KeyboardState{};
  demo->nextFrame = 0;
  return StartScene(demo, settings, failure);
}

bool DrawDemoFrame(DemoFrames* demo, unsigned char* pixels) {
  SetSimulatedTickCount(DemoFrameTick(demo->nextFrame));
  const int musicBefore = musicStarted;
  UpdateScene();
  DrawScene();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, demo->window.width, demo->window.height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  demo->nextFrame += 1;
  return musicBefore == 0 && musicStarted != 0;
}

void StopDemoFrames(DemoFrames* demo) {
  if (demo->sceneStarted) ShutdownScene();
  demo->sceneStarted = false;
  ChooseGreeting(nullptr);
  if (demo->windowOpen) DestroyDisplayWindow(&demo->window);
  demo->windowOpen = false;
  if (demo->classRegistered) UnregisterWindowClass(demo->classInfo.className);
  demo->classRegistered = false;
  if (demo->windowSystemStarted) StopWindowSystem();
  demo->windowSystemStarted = false;
}

int DemoWidth(const DemoFrames* demo) { return demo->window.width; }
int DemoHeight(const DemoFrames* demo) { return demo->window.height; }
