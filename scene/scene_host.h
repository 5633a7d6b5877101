// The greeting scene's life inside the display window: set-up, per-frame update and drawing, shutdown.
#pragma once
#include "scene/program_link.h"

int InitScene(DisplayWindow* window, KeyboardState* keys);  // 1 ready; 0 failed (quit already requested)
void UpdateScene();
void DrawScene();
void ShutdownScene();

// Viewports of the 800x600 window: everything, and the band across its middle.
inline constexpr int fullViewport[4] = {0, 0, displayWidth, displayHeight};
inline constexpr int bandViewport[4] = {0, 100, 800, 400};
inline constexpr unsigned openingDelayMilliseconds = 3000;

extern int showFrameRate;
extern int musicStarted;
