// The program's flow from start to exit: the start tick, the outer loop and the one way to ask to stop.
#pragma once
#include <cstdint>

#include "app/scene_pace.h"
#include "scene/program_link.h"  // the start tick, the outer loop's flag and RequestQuit

extern int32_t chosenFullscreen;

// The display settings the launcher's answer leads to (1 fullscreen, 2 windowed, 3 exit, else unchanged).
void ApplyLauncherChoice(DisplayWindow* record, int choice);

// The main function's work: launcher, display class, outer loop and frame loop. Returns the exit code.
int RunProgram();

// The frame loop of one pass: messages first, a frame whenever none is waiting (at most 60 a second where the
// display would go faster); ends on WM_QUIT.
void RunFrameLoop(DisplayWindow* record);

// One frame of the loop at `now` on the scene's clock: the keys and the frame counter, then, past the opening delay,
// the steps the scene's pace has due (the ones before the frame's own taken without drawing) and the picture. 0 when
// the scene is shown and its next step is not due yet: nothing was done, and the frame before stays on the screen.
int DrawPacedFrame(ScenePace* pace, uint64_t now);
