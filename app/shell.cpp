// The program's flow from start to exit: the start tick, the outer loop and the one way to ask to stop.
#include "app/shell.h"

#include <cstring>

#include "app/display_window.h"
#include "app/frame_pacing.h"
#include "app/scene_pace.h"
#include "launcher/launcher.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/gl_surface.h"
#include "platform/window_system.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"

namespace {
char displayTitle[greetingTitleLength];  // names the greeting's sender; the window keeps pointing at it
}  // namespace

void ApplyLauncherChoice(DisplayWindow* record, int choice) {
  switch (choice) {
    case launcherRunFullscreen:
      record->fullscreen = 1;
      record->width = displayWidth;
      record->height = displayHeight;
      break;
    case launcherRunWindowed:
      record->fullscreen = 0;
      break;
    case launcherExit:
      keepRunning = 0;
      break;
    default:  // the launcher failed to start, or answered something unknown: run as set
      break;
  }
}

int DrawPacedFrame(ScenePace* pace, uint64_t now) {
  const int sceneShown = OpeningDelayOver();
  const int steps = sceneShown ? TakeDueSteps(pace, now) : 0;
  if (sceneShown && steps == 0) return 0;
  UpdateScene();
  for (int step = 1; step < steps; ++step) StepScene();  // the last is the drawn frame's own
  DrawSceneFrame(sceneShown);
  return 1;
}

void RunFrameLoop(DisplayWindow* record) {
  // Where the display would take frames faster than 60 a second (or as fast as they are drawn), the loop spaces them
  // itself; where frames come slower, each catches up the scene's steps it is behind.
  FramePacer pacer{};
  StartFramePacer(&pacer, NeedsFramePacing(ReadSwapPacing(record->deviceContext)), ReadPreciseClock());
  ScenePace pace{};
  StartScenePace(&pace);
  for (;;) {
    WindowMessage message{};
    if (PeekWindowMessage(record->window, &message)) {
      if (message.message == WM_QUIT) return;
      DispatchWindowMessage(&message);  // no key translation: the scene reads the key table
    } else if (!record->visible) {
      WaitWindowMessage();
    } else if (ReadPreciseClock() < NextFrameMoment(&pacer)) {
      // Too early for the next frame: sleep until it is due, then take what arrived meanwhile before drawing.
      SleepUntilPreciseClock(NextFrameMoment(&pacer));
    } else if (DrawPacedFrame(&pace, ReadSceneClock()) == 0) {
      // The scene's next step is not due yet: the frame on the screen stays until it is.
      SleepUntilSceneClock(NextStepMoment(&pace));
    } else {
      SwapSurfaceBuffers(record->deviceContext);
      CountPacedFrame(&pacer, ReadPreciseClock());
    }
  }
}

int RunProgram() {
  WindowClassInfo classInfo{displayClassName};
  KeyboardState keys;
  std::memset(&keys, 0, sizeof keys);
  DisplayWindow record;
  FormatGreetingTitle(ShownGreeting(), displayTitle, sizeof displayTitle);
  PrepareDisplayRecord(&record, &keys, &classInfo, displayTitle, 1);

  keepRunning = 1;
  ApplyLauncherChoice(&record, RunLauncher());

  if (RegisterDisplayClass(&classInfo) == 0) {
    ShowWarningBox("Error", "Error Registering Window Class!");
    return -1;
  }
  chosenFullscreen = record.fullscreen;

  while (keepRunning == 1) {
    record.fullscreen = chosenFullscreen;
    if (CreateDisplayWindow(&record) != 1) {
      ShowWarningBox("Error", "Error Creating OpenGL Window");
      keepRunning = 0;
      continue;
    }
    if (InitScene(&record, &keys) == 0)
      RequestQuit(&record);
    else
      RunFrameLoop(&record);
    ShutdownScene();
    DestroyDisplayWindow(&record);
  }

  UnregisterWindowClass(classInfo.className);
  return 0;
}
