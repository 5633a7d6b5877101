// The headless backend's record of a window: a window that exists only here, with no display behind it.
#pragma once
#include <cstdint>

#include "platform/window_messages.h"

struct PlatformWindow {
  WindowProc proc;
  void* userValue;
  uint32_t style;
  int x, y;           // outer top-left corner
  int width, height;  // outer size, which is also the client size: no window manager puts a frame around it
  int regionRight, regionBottom;  // the region shown, from the top-left corner; 0 when there is none
  bool openGl;        // of a class whose windows carry an OpenGL surface
  bool shown;
  bool destroying;
};

// The client size a window shows: its size, cut to its region.
void ReadClientSize(const PlatformWindow* window, int* width, int* height);
