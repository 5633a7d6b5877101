// What paces a window's buffer swaps on Win32: the swap interval the driver holds to and the display's refresh rate.
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/gl_surface.h"
#include "platform/win32/gl_surface_internal.h"
#include "platform/win32/window_internal.h"

namespace {

using SwapIntervalGetter = int(WINAPI*)();

constexpr int probeSwaps = 4;
// Swaps held to a display of 75 Hz or less take at least this long; the frame loop paces anything faster itself.
constexpr uint64_t probeNanoseconds = uint64_t(probeSwaps) * 1000000000u / 75u;

// Whether swaps wait for the display. Wine reports an interval as set even where its X server has no vertical
// blank to wait for (Xvfb): there only swaps that return at once tell. The frames swapped here are black, as
// every frame before the scene's opening delay is.
bool SwapsWaitForTheDisplay(HDC dc) {
  GLfloat clearColour[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  const uint64_t start = ReadPreciseClock();
  for (int i = 0; i < probeSwaps; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    SwapBuffers(dc);
  }
  glFinish();
  const uint64_t elapsed = ReadPreciseClock() - start;
  glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
  return elapsed >= probeNanoseconds;
}

}  // namespace

SwapPacing ReadSwapPacing(PlatformWindow* surface) {
  SwapPacing pacing{0, 0};
  if (GetWindowSurface(surface) == nullptr || wglGetCurrentContext() == nullptr) return pacing;
  if (auto getInterval = reinterpret_cast<SwapIntervalGetter>(SwapControlFunction("wglGetSwapIntervalEXT"))) pacing.swapInterval = getInterval();
  if (pacing.swapInterval > 0 && !SwapsWaitForTheDisplay(GetDC(WindowHandle(surface)))) pacing.swapInterval = 0;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  // 0 and 1 stand for the hardware's default rate, which the display does not name.
  if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
    pacing.refreshRate = int(mode.dmDisplayFrequency);
  return pacing;
}
