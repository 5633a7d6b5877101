// The OpenGL side of a window in a page: a WebGL 1 context on the window's canvas, with Emscripten's fixed-function
// emulation and this backend's GL 1.x layer (gl1web.cpp) on top. The canvas is shown at each animation frame, so a
// buffer swap is a yield to the browser until its next one.
#include "platform/gl_surface.h"

#include <emscripten.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/web/page.h"
#include "platform/web/test_clock.h"
#include "platform/web/window_internal.h"
#include "platform/window_system.h"

namespace {

int contexts = 0;  // the page has one WebGL canvas at a time, with one context

EM_JS(int, TestDate, (int part), {
  var date = Module["testClock"] && Module["testClock"].date;
  return date ? date[part] : 0;
});
EM_JS(int, TestFrameWanted, (double frame), {
  var frames = Module["testClock"] && Module["testClock"].frames;
  return frames && frames.indexOf(frame) >= 0 ? 1 : 0;
});
EM_JS(void, HandTestFrame, (double frame, const unsigned char* rgb, int width, int height), {
  if (Module["onTestFrame"]) Module["onTestFrame"](frame, HEAPU8.slice(rgb, rgb + width * height * 3), width, height);
});

// The tests read chosen frames back as they are drawn: a WebGL canvas keeps nothing after it is shown.
void HandOverTestFrame(PlatformWindow* surface) {
  const long long frame = TestClockFrames();
  if (!TestFrameWanted(double(frame))) return;
  int width = 0, height = 0;
  ReadClientSize(surface, &width, &height);
  // WebGL reads RGBA only; the tests compare RGB, as the recorder writes it.
  std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
  for (size_t i = 0; i < size_t(width) * size_t(height); ++i) std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
  HandTestFrame(double(frame), rgb.data(), width, height);
}

}  // namespace

PlatformWindow* GetWindowSurface(PlatformWindow* window) {
  return IsPlatformWindow(window) && window->openGl ? window : nullptr;
}

GLContextHandle CreateGLContext(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr || contexts > 0) return nullptr;
  if (!WebPageCreateGLContext(PageId(surface))) return nullptr;
  ++contexts;
  StartSceneClock();
  // The test clock's date stands for today's, so that the banner the tests see does not depend on the day.
  if (TestClockActive() && TestDate(0) > 0) SetSimulatedDate(CalendarDate{TestDate(0), TestDate(1), TestDate(2)});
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
  if (TestClockActive()) {
    HandOverTestFrame(surface);
    CountTestClockFrame();
  }
  WebPageWaitForFrame();
}

// The browser shows one frame per display refresh; the rate is what the page measured of its animation frames.
SwapPacing ReadSwapPacing(PlatformWindow*) { return SwapPacing{1, WebPageRefreshRate()}; }

// The browser loads its WebGL driver itself.
void StartGLDriverPreload() {}
void StopGLDriverPreload() {}
