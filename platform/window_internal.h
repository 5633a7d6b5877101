// The platform layer's own record of a window; nothing outside platform/ looks inside it.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/window_messages.h"

struct PlatformWindow {
  SDL_Window* sdl;
  WindowProc proc;
  void* userValue;
  uint32_t style;
  int outerWidth, outerHeight;
  bool shown;
  bool destroying;
  bool refusesScreenSaver;  // the OpenGL display window keeps the screen awake while it exists
};

// What painting kept for a window, dropped when the window goes (window_paint.cpp).
void ForgetWindowPaint(PlatformWindow* window);
int CountPaintRecords();
