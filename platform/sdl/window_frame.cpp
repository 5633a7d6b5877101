// The frame a window manager puts around a framed window, learned before any such window is shown, so that a
// window can be made with the outer or the client size it was asked for from the start.
#include <SDL.h>

#include "platform/sdl/window_internal.h"
#include "platform/sdl/x11.h"

#if defined(WG_SDL_ON_X11)
#include <X11/Xatom.h>
#include <poll.h>
#endif

namespace {

#if defined(WG_SDL_ON_X11)

// A window manager answers a frame request at once; one that has not answered by then never will.
constexpr int frameAnswerMilliseconds = 1000;

bool WindowManagerAnswersFrameRequests(Display* display, Atom request) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &remaining, &data) != Success || data == nullptr)
    return false;
  bool answers = false;
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count && format == 32; ++i) answers = answers || atoms[i] == request;
  XFree(data);
  return answers;
}

// Waits for the window manager to set the frame property on the window; false when it never does. Other events
// stay queued for SDL.
bool AwaitFrameProperty(Display* display, ::Window window, Atom extents) {
  const Uint64 deadline = SDL_GetTicks64() + frameAnswerMilliseconds;
  for (;;) {
    XEvent event;
    while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event))
      if (event.xproperty.atom == extents && event.xproperty.state == PropertyNewValue) return true;
    const Uint64 now = SDL_GetTicks64();
    if (now >= deadline) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, int(deadline - now));
    XEventsQueued(display, QueuedAfterReading);
  }
}

bool ReadFrameProperty(Display* display, ::Window window, Atom extents, FrameExtents* frame) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const bool read = XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                       &remaining, &data) == Success &&
                    data != nullptr && format == 32 && count == 4;
  if (read) {
    const auto* sides = reinterpret_cast<const long*>(data);  // Xlib hands 32-bit items over as longs
    *frame = FrameExtents{int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
  }
  if (data != nullptr) XFree(data);
  return read;
}

// Asks about a never-shown stand-in for the window to come, made by SDL as SDL makes that window, so that the
// window manager decorates it alike; on SDL's own connection to the X server.
bool ReadFromWindowManager(bool resizable, FrameExtents* frame) {
  SDL_Window* standIn = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | (resizable ? SDL_WINDOW_RESIZABLE : 0));
  if (standIn == nullptr) return false;
  bool answered = false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(standIn, &info) && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    const ::Window window = info.info.x11.window;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (WindowManagerAnswersFrameRequests(display, request)) {
      XEvent message{};
      message.xclient.type = ClientMessage;
      message.xclient.window = window;
      message.xclient.message_type = request;
      message.xclient.format = 32;
      XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                 &message);
      XFlush(display);
      answered = AwaitFrameProperty(display, window, extents) && ReadFrameProperty(display, window, extents, frame);
    }
  }
  SDL_DestroyWindow(standIn);
  return answered;
}

#endif

}  // namespace

FrameExtents ReadFrameExtents(bool resizable) {
  FrameExtents frame{0, 0, 0, 0};  // no window manager, or one that does not say: no frame
#if defined(WG_SDL_ON_X11)
  ReadFromWindowManager(resizable, &frame);
#else
  (void)resizable;
#endif
  return frame;
}
