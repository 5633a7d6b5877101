// The OpenGL side of a window in a page: a WebGL 1 context on the window's canvas, with Emscripten's fixed-function
// emulation and this backend's GL 1.x layer (gl1web.cpp) on top. The canvas is shown at each animation frame, so a
// buffer swap is a yield to the browser until its next one.
#include "platform/gl_surface.h"

#include "platform/gl.h"
#include "platform/web/clock_internal.h"
#include "platform/web/page.h"
#include "platform/web/test_clock.h"
#include "platform/web/window_internal.h"
#include "platform/window_system.h"

namespace {

int contexts = 0;  // the page has one WebGL canvas at a time, with one context

}  // namespace

PlatformWindow* GetWindowSurface(PlatformWindow* window) {
  return IsPlatformWindow(window) && window->openGl ? window : nullptr;
}

GLContextHandle CreateGLContext(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr || contexts > 0) return nullptr;
  if (!WebPageCreateGLContext(PageId(surface))) return nullptr;
  ++contexts;
  NoteSceneSurfaceMade();
  return surface;
}

// The context is the canvas's own and always current while it exists.
int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context) {
  return GetWindowSurface(surface) != nullptr || context == nullptr ? 1 : 0;
}

void DeleteGLContext(GLContextHandle context) {
  if (context == nullptr || contexts == 0) return;
  ReleaseGLLayer();
  WebPageReleaseGLContext();
  --contexts;
}

void SwapSurfaceBuffers(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr) return;
  NoteFrameShown(surface);
  WebPageWaitForFrame();
}

// The browser shows one frame per display refresh; the rate is what the page measured of its animation frames.
SwapPacing ReadSwapPacing(PlatformWindow*) { return SwapPacing{1, WebPageRefreshRate()}; }

// The browser loads its WebGL driver itself.
void StartGLDriverPreload() {}
void StopGLDriverPreload() {}
