// The demo's scene drawn offscreen on the simulated clock: frame n at the tick a 60 Hz run draws it.
#include "capture/demo_frames.h"

#include <cstring>

#include "app/shell.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"

namespace {

constexpr const char* recordingTitle = "Wintergreet";
constexpr int frameRateKey = 'F';

}  // namespace

uint32_t DemoFrameTick(long long frame) {
  // Whole milliseconds, so the frames fall where a 60 Hz run's would: 0, 16, 33, 50, 66, ...
  return sceneStartTick + uint32_t(uint64_t(frame) * 1000u / uint64_t(videoFrameRate));
}

int StartDemoFrames(DemoFrames* demo, const DemoSettings* settings, std::string* failure) {
  std::memset(demo, 0, sizeof *demo);
  const int width = fullViewport[2], height = fullViewport[3];
  if (!OpenOffscreenGl(&demo->gl, width, height)) {
    *failure = demo->gl.failure;
    return 0;
  }
  demo->window.keys = &demo->keys;
  demo->window.glContext = demo->gl.context;
  demo->window.title = recordingTitle;
  demo->window.width = width;
  demo->window.height = height;
  demo->window.bitsPerPixel = 32;
  demo->window.visible = 1;

  SetSimulatedDate(settings->date);
  SetSimulatedTickCount(settings->startTick);
  ChooseGreeting(settings->greeting);
  if (InitScene(&demo->window, &demo->keys) != 1) {
    *failure = "the scene could not start";
    ShutdownScene();
    ChooseGreeting(nullptr);
    CloseOffscreenGl(&demo->gl);
    return 0;
  }
  demo->sceneStarted = true;
  // As if F had been pressed before the first frame: the scene's own key handling turns the overlay on.
  if (settings->frameRateOverlay) demo->keys.down[frameRateKey] = 1;
  return 1;
}

bool DrawDemoFrame(DemoFrames* demo, unsigned char* rgb) {
  SetSimulatedTickCount(DemoFrameTick(demo->nextFrame));
  const int musicBefore = musicStarted;
  UpdateScene();
  DrawScene();
  ReadOffscreenPixels(&demo->gl, rgb);
  demo->nextFrame += 1;
  return musicBefore == 0 && musicStarted != 0;
}

void StopDemoFrames(DemoFrames* demo) {
  if (demo->sceneStarted) ShutdownScene();
  demo->sceneStarted = false;
  ChooseGreeting(nullptr);
  CloseOffscreenGl(&demo->gl);
}

int DemoWidth(const DemoFrames* demo) { return demo->gl.width; }
int DemoHeight(const DemoFrames* demo) { return demo->gl.height; }
