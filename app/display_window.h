// The OpenGL display window: its record, class, key table, creation, view set-up and tear-down.
#pragma once
#include <cstdint>

#include "platform/gl_surface.h"
#include "platform/window_messages.h"

// One flag per virtual-key code: 1 while the key is down.
struct KeyboardState {
  int32_t down[256];
};

struct WindowClassInfo {
  void* instance;
  const char* className;
};

struct DisplayWindow {
  KeyboardState* keys;            // not owned
  PlatformWindow* window;         // null when there is none
  PlatformWindow* deviceContext;  // the window's drawing surface; null when there is none
  GLContextHandle glContext;      // null when there is none
  WindowClassInfo* classInfo;     // not owned
  const char* title;
  int32_t width;
  int32_t height;
  int32_t bitsPerPixel;
  int32_t fullscreen;  // 1 fullscreen, 0 windowed
  int32_t visible;     // 1 while shown restored or maximised
};

inline constexpr int programIconNumber = 101;

// The display window as the program's design sets it up, for every code that opens one (the program, the
// recorder, the tests and the benchmarks): its class, its size and depth, and the view's perspective.
inline constexpr const char* displayClassName = "OpenGL";
inline constexpr int32_t displayWidth = 800;
inline constexpr int32_t displayHeight = 600;
inline constexpr int32_t displayBitsPerPixel = 32;
inline constexpr double viewFieldOfView = 45.0;       // degrees, vertical
inline constexpr double viewNearPlane = double(0.1f);  // the design's float, widened as the call widens it
inline constexpr double viewFarPlane = 100.0;

// Fills the record for a display window of the design's size and depth, with the title and the mode given
// (1 fullscreen, 0 windowed); no window is made yet.
void PrepareDisplayRecord(DisplayWindow* record, KeyboardState* keys, WindowClassInfo* classInfo, const char* title,
                          int32_t fullscreen);

int RegisterDisplayClass(WindowClassInfo* classInfo);
int CreateDisplayWindow(DisplayWindow* record);
int DestroyDisplayWindow(DisplayWindow* record);
int ChangeDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel);
void ReshapeView(int32_t width, int32_t height);
intptr_t DisplayWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
