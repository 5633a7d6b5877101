// landscape_common.cpp -- colour helpers, wrap-around drawing and periodic ridges of the panorama.
#include <algorithm>
#include <cmath>

#include "landscape.h"

Rgb MixRgb(const Rgb& a, const Rgb& b, double t) {
  return Rgb{a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}

void SetSource(cairo_t* cr, const Rgb& colour, double alpha) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

void DrawWrapped(cairo_t* cr, const std::function<void()>& draw) {
  for (int copy = -1; copy <= 1; ++copy) {
    cairo_save(cr);
    cairo_translate(cr, copy * kDesignWidth, 0.0);
    draw();
    cairo_restore(cr);
  }
}

double WrappedOffset(double a, double b) {
  double d = std::fmod(b - a, kDesignWidth);
  if (d > kDesignWidth / 2.0) {
    d -= kDesignWidth;
  } else if (d < -kDesignWidth / 2.0) {
    d += kDesignWidth;
  }
  return d;
}

double RidgeHeight(const Ridge& ridge, double x) {
  double y = ridge.base;
  for (const Wave& wave : ridge.waves) {
    y -= wave.amplitude * std::sin(2.0 * M_PI * wave.cycles * x / kDesignWidth + wave.phase);
  }
  return y;
}

double RidgeSlope(const Ridge& ridge, double x) {
  double slope = 0.0;
  for (const Wave& wave : ridge.waves) {
    const double k = 2.0 * M_PI * wave.cycles / kDesignWidth;
    slope -= wave.amplitude * k * std::cos(k * x + wave.phase);
  }
  return slope;
}

Ridge MakeRidge(RandomState& random, double base, double amplitude, int firstCycles, int harmonics, double falloff) {
  Ridge ridge{base, {}};
  double a = amplitude;
  int cycles = firstCycles;
  for (int i = 0; i < harmonics; ++i) {
    ridge.waves.push_back(Wave{cycles, a * NextRandom(random, 0.6, 1.0), NextRandom(random, 0.0, 2.0 * M_PI)});
    a *= falloff;
    cycles = cycles * 2 + static_cast<int>(NextRandom(random, 0.0, 2.0));
  }
  return ridge;
}

double MoonlightOnSlope(double x, double slope) {
  // Where the moon stands to the right the light comes from the right, and so on round the circle;
  // opposite the moon it comes from behind the viewer and lights both sides alike.
  const double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(x, kMoonX) / kDesignWidth);
  // In picture rows y grows downwards, so a slope going down to the right (positive) faces right.
  const double facingRight = slope / std::sqrt(1.0 + slope * slope);
  return std::clamp(0.5 + 1.6 * towardsMoon * facingRight, 0.0, 1.0);
}
