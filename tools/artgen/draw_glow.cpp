// draw_glow.cpp -- the 64 x 64 soft round glow that snowflakes and round sparkles add onto the frame.
#include <cmath>

#include "artwork.h"

namespace {

constexpr int kSize = 64;
// The glow ends well inside the square: everything from this radius outwards is exactly black, so the
// additive quads never show their edges.
constexpr double kRadius = 26.0;

}  // namespace

Picture DrawGlow() {
  Picture glow = MakePicture(kSize, kSize);
  const double centre = kSize / 2.0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double r = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / kRadius;
      double level = 0.0;
      if (r < 1.0) {
        // Smooth to zero slope at the rim (no ring), with a brighter core for the flake's centre.
        const double body = (1.0 - r * r) * (1.0 - r * r);
        const double core = std::exp(-r * r * 18.0);
        level = 255.0 * (0.78 * body + 0.22 * core);
      }
      unsigned char* pixel = PixelAt(glow, x, y);
      const unsigned char value = static_cast<unsigned char>(std::lround(level));
      pixel[0] = value;
      pixel[1] = value;
      pixel[2] = value;
      pixel[3] = 255;
    }
  }
  return glow;
}
