// landscape_sky.cpp -- the night sky of the panorama: gradient, the Milky Way, stars and the moon.
#include <cmath>

#include "landscape.h"

namespace {

// The sky gradient ends here. Cairo gradients pad by default, so the rest of the rectangle down to
// kDesignHeight keeps the last stop's colour.
constexpr double kHorizonY = 170.0;
constexpr int kStarCount = 260;
constexpr int kBrightStarCount = 14;
// PaintStars seeds with this value and PaintSky seeds with this value plus one. Each render
// therefore repeats the same stars and Milky Way, and the two layouts use different random
// sequences.
constexpr uint64_t kStarSeed = 0x5747A12;

// The Milky Way winds once round the sky.
double MilkyWayY(double x) {
  // The first term runs one full sine period across kDesignWidth and the second runs two, so the
  // values at x and x + kDesignWidth match and the band joins across the wrap. The band's centre
  // stays within 62 ± 34, between rows 28 and 96.
  return 62.0 + 26.0 * std::sin(2.0 * M_PI * x / kDesignWidth + 0.8) + 8.0 * std::sin(4.0 * M_PI * x / kDesignWidth);
}

// The alpha falls from full at the centre to 60% at 0.45 of the radius, and to zero at the rim.
// The pattern is created and destroyed on each call, and the fill consumes the arc path.
void PaintSoftDot(cairo_t* cr, double x, double y, double radius, const Rgb& colour, double alpha) {
  cairo_pattern_t* dot = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(dot, 0.0, colour.red, colour.green, colour.blue, alpha);
  cairo_pattern_add_color_stop_rgba(dot, 0.45, colour.red, colour.green, colour.blue, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(dot, 1.0, colour.red, colour.green, colour.blue, 0.0);
  cairo_set_source(cr, dot);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(dot);
}

// The core dot is 0.55 × size. Angle 0 points straight up, because y is taken minus the cosine.
// The horizontal arms (1 and 3) are 1.35 times longer: size 4 gives vertical rays 4 long and
// horizontal rays 5.4 long.
void PaintTwinkle(cairo_t* cr, double x, double y, double size, const Rgb& colour) {
  PaintSoftDot(cr, x, y, size * 0.55, colour, 0.9);
  for (int arm = 0; arm < 4; ++arm) {
    const double angle = arm * M_PI / 2.0;
    const double length = size * ((arm % 2 == 0) ? 1.0 : 1.35);
    const double ex = x + std::sin(angle) * length;
    const double ey = y - std::cos(angle) * length;
    cairo_pattern_t* ray = cairo_pattern_create_linear(x, y, ex, ey);
    cairo_pattern_add_color_stop_rgba(ray, 0.0, colour.red, colour.green, colour.blue, 0.9);
    cairo_pattern_add_color_stop_rgba(ray, 1.0, colour.red, colour.green, colour.blue, 0.0);
    cairo_set_source(cr, ray);
    // This half-base runs perpendicular to the ray. For angle 0 it gives wx = 0.55 and wy = 0, so
    // a vertical ray gets a horizontal base 1.1 wide that tapers to its tip.
    const double wx = std::cos(angle) * 0.55;
    const double wy = std::sin(angle) * 0.55;
    cairo_move_to(cr, x - wx, y - wy);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, x + wx, y + wy);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
  }
}

// The split is 20% warm, 25% bluish and 55% white. The function takes exactly one draw, so
// callers' later draws stay in step.
Rgb StarColour(RandomState& random) {
  const double pick = NextRandom(random, 0.0, 1.0);
  if (pick < 0.2) {
    return Rgb{1.0, 0.93, 0.78};
  }
  if (pick < 0.45) {
    return Rgb{0.80, 0.88, 1.0};
  }
  return Rgb{1.0, 1.0, 1.0};
}

}  // namespace

void PaintSky(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizonY);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.018, 0.030, 0.105);
  cairo_pattern_add_color_stop_rgb(sky, 0.45, 0.050, 0.080, 0.220);
  cairo_pattern_add_color_stop_rgb(sky, 0.80, 0.130, 0.180, 0.380);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.240, 0.290, 0.500);
  cairo_set_source(cr, sky);
  // The rectangle spans three widths, from −kDesignWidth to 2·kDesignWidth, so the sky covers any
  // horizontally shifted copy.
  cairo_rectangle(cr, -kDesignWidth, 0, 3 * kDesignWidth, kDesignHeight);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  // The Milky Way: a faint, uneven band of light made of many overlapping soft blots.
  RandomState random = SeedRandom(kStarSeed + 1);
  // Each of the 240 blots is drawn at three offsets by DrawWrapped, so a blot cut off at one edge
  // continues at the other.
  for (int i = 0; i < 240; ++i) {
    const double x = NextRandom(random, 0.0, kDesignWidth);
    const double y = MilkyWayY(x) + NextRandom(random, -12.0, 12.0);
    const double radius = NextRandom(random, 10.0, 24.0);
    const double alpha = NextRandom(random, 0.015, 0.045);
    DrawWrapped(cr, [&] { PaintSoftDot(cr, x, y, radius, Rgb{0.70, 0.75, 0.95}, alpha); });
  }
}

void PaintStars(cairo_t* cr) {
  RandomState random = SeedRandom(kStarSeed);
  for (int i = 0; i < kStarCount; ++i) {
    const double x = NextRandom(random, 0.0, kDesignWidth);
    // More stars high up than near the hazy horizon.
    const double depth = NextRandom(random, 0.0, 1.0);
    // Squaring depth pushes stars upward. Depth 0.5 lands at row 41.5, and a star falls below row
    // 134 only when depth is above about 0.93. Rows span 4 to 154.
    const double y = 4.0 + depth * depth * 150.0;
    const double radius = NextRandom(random, 0.9, 1.7);
    // Brightness is scaled down linearly with depth, to half at depth 1.
    const double brightness = NextRandom(random, 0.45, 1.0) * (1.0 - 0.5 * depth);
    const Rgb colour = StarColour(random);
    // The test is a box of 2.2 moon radii each way, with horizontal distance measured round the
    // wrap. A skipped star has already taken all its draws, so later stars keep their positions.
    if (std::fabs(WrappedOffset(x, kMoonX)) < kMoonRadius * 2.2 && std::fabs(y - kMoonY) < kMoonRadius * 2.2) {
      continue;  // none in front of the moon's halo
    }
    DrawWrapped(cr, [&] { PaintSoftDot(cr, x, y, radius, colour, brightness); });
  }
  // Extra small stars thick along the Milky Way.
  for (int i = 0; i < 120; ++i) {
    const double x = NextRandom(random, 0.0, kDesignWidth);
    const double y = MilkyWayY(x) + NextRandom(random, -14.0, 14.0);
    const double brightness = NextRandom(random, 0.3, 0.7);
    DrawWrapped(cr, [&] { PaintSoftDot(cr, x, y, 1.0, Rgb{0.9, 0.92, 1.0}, brightness); });
  }
  // Bright stars are skipped by horizontal distance alone, within 60 units of the moon at any
  // height. As above, their draws are taken first.
  for (int i = 0; i < kBrightStarCount; ++i) {
    const double x = NextRandom(random, 0.0, kDesignWidth);
    const double y = NextRandom(random, 8.0, 110.0);
    const double size = NextRandom(random, 3.5, 6.0);
    const Rgb colour = StarColour(random);
    if (std::fabs(WrappedOffset(x, kMoonX)) < 60.0) {
      continue;
    }
    DrawWrapped(cr, [&] { PaintTwinkle(cr, x, y, size, colour); });
  }
}

void PaintMoon(cairo_t* cr) {
  // The halo, disc and seas all sit inside one lambda, so each of the three wrapped copies gets
  // the whole moon.
  DrawWrapped(cr, [&] {
    // Halo first: it brightens the sky around the moon.
    cairo_pattern_t* halo =
        cairo_pattern_create_radial(kMoonX, kMoonY, kMoonRadius * 0.8, kMoonX, kMoonY, kMoonRadius * 5.0);
    cairo_pattern_add_color_stop_rgba(halo, 0.0, 0.85, 0.88, 1.0, 0.38);
    cairo_pattern_add_color_stop_rgba(halo, 0.3, 0.60, 0.68, 0.95, 0.14);
    cairo_pattern_add_color_stop_rgba(halo, 1.0, 0.40, 0.50, 0.90, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, kMoonX, kMoonY, kMoonRadius * 5.0, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);

    // The inner circle is shifted 5 units up and left, which puts the brightest spot toward the
    // upper left of the disc.
    cairo_pattern_t* disc = cairo_pattern_create_radial(kMoonX - 5, kMoonY - 5, 1.0, kMoonX, kMoonY, kMoonRadius);
    cairo_pattern_add_color_stop_rgb(disc, 0.0, 1.0, 0.99, 0.93);
    cairo_pattern_add_color_stop_rgb(disc, 0.8, 0.96, 0.94, 0.84);
    cairo_pattern_add_color_stop_rgb(disc, 1.0, 0.88, 0.86, 0.78);
    cairo_set_source(cr, disc);
    cairo_arc(cr, kMoonX, kMoonY, kMoonRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);

    // Soft grey seas on the face.
    struct Sea {
      double dx, dy, r, alpha;
    };
    const Sea seas[] = {{-4.5, -3.5, 5.0, 0.16},
                        {3.5, -5.0, 3.8, 0.13},
                        {2.5, 3.5, 5.5, 0.14},
                        {-5.0, 5.5, 3.2, 0.11},
                        {7.5, 1.0, 2.6, 0.10}};
    // Clipping to the disc stops seas near the limb, such as the one at +7.5 with radius 2.6, from
    // spilling onto the halo. The restore drops the clip before the next wrapped copy.
    cairo_save(cr);
    cairo_arc(cr, kMoonX, kMoonY, kMoonRadius, 0, 2 * M_PI);
    cairo_clip(cr);
    for (const Sea& sea : seas) {
      // The 2.2 factor scales each sea's alpha, so 0.16 becomes 0.352 at its centre.
      PaintSoftDot(cr, kMoonX + sea.dx, kMoonY + sea.dy, sea.r, Rgb{0.55, 0.55, 0.60}, sea.alpha * 2.2);
    }
    cairo_restore(cr);
  });
}
