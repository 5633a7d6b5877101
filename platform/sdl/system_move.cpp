// The system's move loop: a window dragged by the pointer until the left button is released.
#include "platform/system_move.h"

#include <SDL.h>

#include "platform/sdl/x11.h"

#include "platform/sdl/window_internal.h"
#include "platform/window_system.h"

namespace {

constexpr Uint32 movePollMilliseconds = 5;  // the window follows the pointer 200 times a second

// Where the pointer is on the screen, and whether the left button is held. SDL's own answer is a cache that
// only raw device input refreshes: a pointer moved by warping (remote desktops, test drivers) leaves it
// standing. The X server, asked directly, always knows.
bool ReadPointer(SDL_Window* window, int* x, int* y) {
#if defined(WG_SDL_ON_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    ::Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, x, y, &windowX, &windowY, &buttons))
      return (buttons & Button1Mask) != 0;
  }
#else
  (void)window;
#endif
  return (SDL_GetGlobalMouseState(x, y) & SDL_BUTTON_LMASK) != 0;
}

}  // namespace

void RunSystemMove(PlatformWindow* window, int grabX, int grabY) {
  if (!IsPlatformWindow(window)) return;
  int pointerX = 0, pointerY = 0, windowX = 0, windowY = 0;
  SDL_GetWindowPosition(window->sdl, &windowX, &windowY);
  while (ReadPointer(window->sdl, &pointerX, &pointerY)) {
    if (pointerX - grabX != windowX || pointerY - grabY != windowY) {
      windowX = pointerX - grabX;
      windowY = pointerY - grabY;
      SDL_SetWindowPosition(window->sdl, windowX, windowY);
    }
    // Events of other kinds wait in SDL's queue for the next peek. No SDL_WaitEventTimeout here: while it
    // waits, SDL 2.26 wakes itself through a message to the window, which kills the program with BadWindow
    // when the window is destroyed before X delivers it (as a release on Exit does at once).
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
    SDL_Delay(movePollMilliseconds);
  }
}
