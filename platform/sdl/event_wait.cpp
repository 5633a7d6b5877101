// Waiting for the window system's next event without SDL's own wait. SDL 2.26 wakes its wait by sending a message
// to a window through a second X connection; when that window is destroyed before X delivers it (a launcher
// that closes on the key that woke it), X reports an error on that connection, and Xlib's default handler ends
// the program when the error is read, thousands of wake-ups later.
#include "platform/sdl/event_wait.h"

#include <SDL.h>

#include "platform/sdl/x11.h"

#if defined(WG_SDL_ON_X11)
#include <poll.h>
#endif

namespace {
// Long enough to cost nothing while idle, short enough that an event from outside the connection is not left
// waiting noticeably.
constexpr int waitSliceMilliseconds = 100;
}  // namespace

void WaitForSystemEvent(SDL_Window* anyWindow) {
  // SDL queues some events of its own accord (a window shown, exposed or resized), with nothing on the connection.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
#if defined(WG_SDL_ON_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (anyWindow != nullptr && SDL_GetWindowWMInfo(anyWindow, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    // Events Xlib has already read wait in its own queue, where the connection no longer shows them.
    if (XPending(display) > 0) return;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, waitSliceMilliseconds);
    return;
  }
#else
  (void)anyWindow;
#endif
  SDL_WaitEventTimeout(nullptr, waitSliceMilliseconds);
}
