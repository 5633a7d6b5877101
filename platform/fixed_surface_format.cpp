// The pixel format of the backends whose OpenGL surface is made in one fixed format before any format is asked
// for (SDL, headless): 8 bits a channel with alpha and a depth buffer of 16 bits or more, drawn through a back
// buffer. A request is checked against that format, the only one there is.
#include "platform/gl_surface.h"

namespace {
constexpr int surfaceFormat = 1;  // the one format a window's OpenGL surface is made with
}

int ChooseSurfaceFormat(PlatformWindow* surface, const SurfaceFormatRequest* request) {
  if (GetWindowSurface(surface) == nullptr || request == nullptr) return 0;
  const bool fits = request->doubleBuffer == 1 && request->colorBits <= 32 && request->alphaBits <= 8 &&
                    request->depthBits <= 24;
  return fits ? surfaceFormat : 0;
}

int SetSurfaceFormat(PlatformWindow* surface, int format) {
  return GetWindowSurface(surface) != nullptr && format == surfaceFormat;
}
