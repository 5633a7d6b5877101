// The X11 side of SDL, where both this build and SDL have it: WG_SDL_ON_X11 is then defined and the window
// manager info (with Xlib) is included. Code that asks the X server directly is guarded by it.
#pragma once
#include <SDL.h>

#if defined(WG_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define WG_SDL_ON_X11 1
#include <SDL_syswm.h>
#endif
