// The few SDL calls the benchmarks make themselves, kept apart from the program's platform layer.
#include "bench/probe/sdl_hooks.h"

#include <SDL.h>

namespace {

Uint32 PushQuit(Uint32, void*) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  return 0;
}

}  // namespace

int RequestSwapIntervalZero() { return SDL_GL_SetSwapInterval(0) == 0 ? 1 : 0; }

int QuitAfter(unsigned milliseconds) {
  if (!SDL_WasInit(SDL_INIT_TIMER) && SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return 0;
  return SDL_AddTimer(milliseconds, PushQuit, nullptr) != 0 ? 1 : 0;
}
