// Loading the OpenGL driver early, on a thread and an X connection of its own, while the program waits for
// its user: the first window with an OpenGL surface then finds the driver's libraries already in memory.
#include <SDL.h>

#include <cstring>
#include <system_error>
#include <thread>

#include "platform/gl_surface.h"
#include "platform/sdl/gl_preload_internal.h"
#include "platform/sdl/x11.h"

#if defined(WG_SDL_ON_X11)
#include <GL/glx.h>
#endif
#if defined(__GLIBC__)
#include <pthread.h>
#endif

namespace {

bool preloadWanted = false;
// Never destroyed: Xlib ends the program with exit() when the X server goes away, from wherever the main thread
// is, and a std::thread destroyed at exit while still joinable (done but not yet awaited) would abort it instead.
std::thread& preloadThread = *new std::thread;

#if defined(WG_SDL_ON_X11)
// Kept open until the program ends: closing it would unload the driver, if SDL had not loaded it yet.
Display* preloadDisplay = nullptr;

// Touches nothing of SDL's. Xlib is safe to use from two threads on two connections (libX11 1.8 and later
// give every connection its own lock), and GLX keeps its state per connection.
void PreloadDriver() {
#if defined(__GLIBC__)
  // Named, so that a look at the process (a debugger, /proc, a test) tells the loading from the program's own work.
  pthread_setname_np(pthread_self(), "gl-preload");
#endif
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  int errorBase = 0, eventBase = 0;
  // Asking what the screen's GLX can do makes GLX load the driver for that screen.
  if (glXQueryExtension(display, &errorBase, &eventBase)) glXQueryExtensionsString(display, DefaultScreen(display));
  preloadDisplay = display;
}

void ClosePreloadConnection() {
  if (preloadDisplay != nullptr) XCloseDisplay(preloadDisplay);
  preloadDisplay = nullptr;
}
#else
// Without X there is no driver to load ahead of SDL.
void PreloadDriver() {}
void ClosePreloadConnection() {}
#endif

}  // namespace

void StartGLDriverPreload() {
  // SDL draws OpenGL through GLX only on X; elsewhere the window loads its driver itself.
  const char* driver = SDL_GetCurrentVideoDriver();
#if defined(WG_SDL_ON_X11)
  preloadWanted = driver != nullptr && std::strcmp(driver, "x11") == 0;
#else
  (void)driver;
  preloadWanted = false;
#endif
}

// Not before the first paint: the loading would otherwise take processor time from the launcher's first picture.
void StartWantedGLDriverPreload() {
  if (!preloadWanted) return;
  preloadWanted = false;
  try {
    preloadThread = std::thread(PreloadDriver);
  } catch (const std::system_error&) {
    // No thread to spare: the display window loads the driver when it is made, as it always could.
  }
}

// Mesa sets parts of its renderer up once per process without a lock (LLVM's start among them): the early
// loading must be over before the main thread sets GL up for a window of its own.
void AwaitGLDriverPreload() {
  preloadWanted = false;
  if (preloadThread.joinable()) preloadThread.join();
}

void StopGLDriverPreload() {
  AwaitGLDriverPreload();
  ClosePreloadConnection();
}
