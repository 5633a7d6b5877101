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

int RegisterDisplayClass(WindowClassInfo* classInfo);
int CreateDisplayWindow(DisplayWindow* record);
int DestroyDisplayWindow(DisplayWindow* record);
int ChangeDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel);
void ReshapeView(int32_t width, int32_t height);
intptr_t DisplayWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
