// The platform layer's own record of a window; nothing outside platform/ looks inside it.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/window_messages.h"

// The frame a window manager puts around a framed window: what separates its outer size from its client area.
struct FrameExtents {
  int left, right, top, bottom;
};
// The frame this system's window manager gives a framed window that can (or cannot) be resized; none where
// there is no window manager. Asked before the window exists (window_frame.cpp).
FrameExtents ReadFrameExtents(bool resizable);

struct PlatformWindow {
  SDL_Window* sdl;
  WindowProc proc;
  void* userValue;
  uint32_t style;
  int outerWidth, outerHeight;
  FrameExtents frame;  // around the client area; none while the window has no caption
  bool shown;
  bool destroying;
  bool refusesScreenSaver;  // the OpenGL display window keeps the screen awake while it exists
};

// True once a request to end the program has come (an interrupt or termination signal, which SDL turns into its
// quit event), whether the window system has taken it yet or not (window_system.cpp).
bool SessionEndRequested();

// What painting kept for a window, dropped when the window goes (window_paint.cpp).
void ForgetWindowPaint(PlatformWindow* window);
int CountPaintRecords();
