// What the scene and the program that hosts it share, below both (it includes neither): the display window's
// record and key table, the tick the opening delay counts from, and the one way to ask the program to stop. The
// program (app/) defines what is declared here; the scene only reads the record and asks to stop.
#pragma once
#include <cstdint>

#include "platform/gl_surface.h"
#include "platform/window_messages.h"

// One flag per virtual-key code: 1 while the key is down. A press is also noted apart until the scene has taken
// it, so that a key pressed and released between two frames (a quick tap on a slow machine) still counts.
struct KeyboardState {
  int32_t down[256];
  int32_t pressed[256];  // 1 from a press until the scene takes the key, whether it is still down or not
};

struct WindowClassInfo {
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

// The display window as the program's design sets it up, for every code that opens one (the program, the
// recorder, the tests and the benchmarks): its class, its size and depth, and the view's perspective.
inline constexpr const char* displayClassName = "OpenGL";
inline constexpr int32_t displayWidth = 800;
inline constexpr int32_t displayHeight = 600;
inline constexpr int32_t displayBitsPerPixel = 32;
inline constexpr double viewFieldOfView = 45.0;       // degrees, vertical
inline constexpr double viewNearPlane = double(0.1f);  // the design's float, widened as the call widens it
inline constexpr double viewFarPlane = 100.0;

extern const uint32_t sceneStartTick;  // the tick count when the process started, before main
extern int32_t keepRunning;            // the program's outer loop runs another pass while this is 1

// Queues WM_QUIT for the display window and ends the outer loop after this pass.
void RequestQuit(DisplayWindow* record);
