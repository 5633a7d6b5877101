// The web backend's record of a window: a canvas in the page, and for a painted window the pixels it shows.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/window_messages.h"

struct PlatformWindow {
  WindowProc proc;
  void* userValue;
  uint32_t style;
  int x, y;           // outer top-left corner, in the page's imagined screen
  int width, height;  // outer size, which is also the client size: the page draws no frame around it
  int regionRight, regionBottom;  // the region shown, from the top-left corner; 0 when there is none
  bool openGl;        // of a class whose windows carry an OpenGL surface (a WebGL canvas)
  bool shown;
  bool destroying;
  std::vector<unsigned char> pixels;  // a painted window's picture, RGBA, top row first, client size
};

// The client size a window shows: its size, cut to its region.
void ReadClientSize(const PlatformWindow* window, int* width, int* height);
// The page's id of the window's canvas.
inline uintptr_t PageId(const PlatformWindow* window) { return reinterpret_cast<uintptr_t>(window); }
// Forgets the painting records of a window that is going.
void ForgetWindowPaint(PlatformWindow* window);
// Windows with painting records kept for their next paint.
int CountPaintRecords();
