// What paces a window's buffer swaps: the swap interval the driver accepted and the display's refresh rate.
#include <SDL.h>

#include "platform/gl_surface.h"
#include "platform/sdl/window_internal.h"

SwapPacing ReadSwapPacing(PlatformWindow* surface) {
  SwapPacing pacing{0, 0};
  if (GetWindowSurface(surface) == nullptr) return pacing;
  // SDL reports the interval it last set successfully; a driver that refused leaves it at 0.
  pacing.swapInterval = SDL_GL_GetSwapInterval();
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(surface->sdl);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) pacing.refreshRate = mode.refresh_rate;
  return pacing;
}
