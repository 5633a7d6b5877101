// The OpenGL side of a window with no display: an EGL pixel buffer of the window's client size as its surface, in
// the one format offscreen_gl.cpp chooses; platform/fixed_surface_format.cpp answers for it. The pixel buffer is
// drawn into as a back buffer, which is what a double-buffered request asks for.
#include "platform/gl_surface.h"

#include <EGL/egl.h>

#include "platform/dialogs.h"
#include "platform/headless/offscreen_gl.h"
#include "platform/window_records.h"
#include "platform/window_system.h"

PlatformWindow* GetWindowSurface(PlatformWindow* window) {
  return IsPlatformWindow(window) && window->openGl ? window : nullptr;
}

// The context carries its own pixel buffer: a window's surface comes into being with its context.
GLContextHandle CreateGLContext(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr) return nullptr;
  auto* gl = new OffscreenGl{};
  int width = 0, height = 0;
  ReadClientSize(surface, &width, &height);
  if (!OpenOffscreenGl(gl, width, height)) {
    // Said here, where the reason is known: the caller learns only that there is no context.
    ShowWarningBox("OpenGL", gl->failure);
    delete gl;
    return nullptr;
  }
  // Opening makes the context current; the program makes it current itself, as a separate step.
  eglMakeCurrent(gl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  return gl;
}

int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context) {
  if (GetWindowSurface(surface) == nullptr) return 0;
  if (context == nullptr) {
    EGLDisplay display = eglGetCurrentDisplay();
    return display == EGL_NO_DISPLAY || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) ? 1 : 0;
  }
  const auto* gl = static_cast<const OffscreenGl*>(context);
  return eglMakeCurrent(gl->display, gl->surface, gl->surface, gl->context) ? 1 : 0;
}

void DeleteGLContext(GLContextHandle context) {
  if (context == nullptr) return;
  auto* gl = static_cast<OffscreenGl*>(context);
  CloseOffscreenGl(gl);
  delete gl;
}

// A pixel buffer is never shown: what was drawn stays in it to be read back.
void SwapSurfaceBuffers(PlatformWindow*) {}

// Nothing paces the swaps: the frame loop spaces frames itself, as on a display that refuses a swap interval.
SwapPacing ReadSwapPacing(PlatformWindow*) { return SwapPacing{0, 0}; }

// There is no driver to load ahead of time.
void StartGLDriverPreload() {}
void StopGLDriverPreload() {}
