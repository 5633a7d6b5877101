// Test support: the real display window (windowed 800x600, GL context current) and pixels read back from it.
#pragma once
#include <cstdint>
#include <vector>

#include "app/display_window.h"

struct GlHarness {
  WindowClassInfo classInfo;
  KeyboardState keys;
  DisplayWindow record;
};

// Puts the scene's process-wide variables back to their values at process start (ResetSceneToStart), starts the
// window system and opens the display window as the program does (windowed). 1 on success.
int OpenGlHarness(GlHarness* harness);
void CloseGlHarness(GlHarness* harness);

struct Rgb {
  int r, g, b;
};

// The back buffer (what the frame drew, before any swap), rows from the bottom of the window up.
struct Frame {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  Rgb At(int x, int yFromBottom) const;
  Rgb AtFromTop(int x, int yFromTop) const { return At(x, height - 1 - yFromTop); }
};
Frame ReadBackBuffer();

// Puts the test clock so far past the start tick that the scene draws (opening delay over).
void PassOpeningDelay();
// Saves a frame as a binary PPM, to look at when a test fails.
void SaveFrame(const Frame& frame, const char* path);
