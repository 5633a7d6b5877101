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
};
