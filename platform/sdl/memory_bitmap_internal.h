// What a memory picture and a memory context are inside the platform layer.
#pragma once
#include <SDL.h>

#include "platform/backend_memory_context.h"

struct MemoryBitmap {
  SDL_Surface* pixels;  // SDL_PIXELFORMAT_RGB888, the format of the window surfaces X gives
};
