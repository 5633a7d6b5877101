// The greeting scene's life inside the display window: set-up, per-frame update and drawing, shutdown.
#pragma once
#include <cstdint>

#include "scene/program_link.h"

int InitScene(DisplayWindow* window, KeyboardState* keys);  // 1 ready; 0 failed (quit already requested)
void UpdateScene();
// One frame: past the opening delay, the scene's next step and its picture; before it, black.
void DrawScene();
// The same for a caller that has asked OpeningDelayOver itself, so that the frame follows that one answer.
void DrawSceneFrame(int openingDelayOver);
// One step of every element, in the order a frame takes it (the sparkles' draws from the generator included), with
// nothing drawn: the steps a slow frame has to catch up before its own. Past the opening delay only.
void StepScene();
// Every variable the scene keeps for the whole process (the animations, the flakes and sparkles, the frame-rate
// counter, the date, the flags of the overlay and the music) as a fresh process has it, for a scene started again
// in the same process to run as it would alone. The greeting chosen to be shown stays chosen.
void ResetSceneToStart();
// 1 once the opening delay has passed: from then on the scene moves and is drawn.
int OpeningDelayOver();
void ShutdownScene();

// Viewports of the 800x600 window: everything, and the band across its middle.
inline constexpr int fullViewport[4] = {0, 0, displayWidth, displayHeight};
inline constexpr int bandViewport[4] = {0, 100, 800, 400};
inline constexpr unsigned openingDelayMilliseconds = 3000;
inline constexpr int frameRateKey = 'F';  // shows or hides the frame-rate overlay

extern int showFrameRate;
extern uint64_t sceneStepCount;  // steps the scene has taken since the program started: its own time, 60 a second
extern int musicStarted;
