// landscape_terrain.cpp -- snowfields and mountains: ridged shapes lit by the moon across their slopes.
#include <algorithm>
#include <cmath>

#include "landscape.h"

namespace {

constexpr double kStep = 2.0;       // design units between skyline points
constexpr double kLightStep = 4.0;  // between colour stops of the slope lighting

// The closed polygon runs from the bottom at x = −kStep, along the skyline to kDesignWidth +
// kStep, then back down. Reaching one step past each edge leaves no gap at the seam.
void AddRidgeShape(cairo_t* cr, const Ridge& ridge, double bottom) {
  cairo_move_to(cr, -kStep, bottom);
  for (double x = -kStep; x <= kDesignWidth + kStep; x += kStep) {
    cairo_line_to(cr, x, RidgeHeight(ridge, x));
  }
  cairo_line_to(cr, kDesignWidth + kStep, bottom);
  cairo_close_path(cr);
}

// The path is open, covering only the skyline without the bottom edge, so a stroke draws just the
// crest.
void AddRidgeLine(cairo_t* cr, const Ridge& ridge) {
  cairo_move_to(cr, -kStep, RidgeHeight(ridge, -kStep));
  for (double x = 0.0; x <= kDesignWidth + kStep; x += kStep) {
    cairo_line_to(cr, x, RidgeHeight(ridge, x));
  }
}

// Rows grow downward, so the highest point is the smallest y over one period. Starting from
// kDesignHeight means a ridge lying wholly below the picture returns kDesignHeight.
double HighestPoint(const Ridge& ridge) {
  double top = kDesignHeight;
  for (double x = 0.0; x < kDesignWidth; x += kStep) {
    top = std::min(top, RidgeHeight(ridge, x));
  }
  return top;
}

// Colour varies across the panorama with the moonlight on each slope; the pattern repeats every
// kDesignWidth so it wraps with the ridge.
cairo_pattern_t* CreateSlopeLight(const Ridge& ridge, const Rgb& shade, const Rgb& lit, double alpha) {
  // Stops are placed at x / kDesignWidth every kLightStep. With REPEAT, x outside 0..kDesignWidth
  // takes the colour from the far end. This matches the skyline there when the ridge's waves have
  // whole cycles, as MakeRidge makes them.
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, kDesignWidth, 0);
  for (double x = 0.0; x <= kDesignWidth; x += kLightStep) {
    const Rgb colour = MixRgb(shade, lit, MoonlightOnSlope(x, RidgeSlope(ridge, x)));
    cairo_pattern_add_color_stop_rgba(light, x / kDesignWidth, colour.red, colour.green, colour.blue, alpha);
  }
  cairo_pattern_set_extend(light, CAIRO_EXTEND_REPEAT);
  return light;
}

// The shape is filled twice: first with the slope-lit colour, then with a deep-colour overlay. The
// path is rebuilt before each fill because cairo_fill consumes it.
void FillLitShape(cairo_t* cr, const Ridge& ridge, const TerrainColours& colours, double bottom) {
  cairo_pattern_t* light = CreateSlopeLight(ridge, colours.shade, colours.lit, 1.0);
  cairo_set_source(cr, light);
  AddRidgeShape(cr, ridge, bottom);
  cairo_fill(cr);
  cairo_pattern_destroy(light);

  // Deeper into the layer the light fades.
  const double top = HighestPoint(ridge);
  // The overlay is transparent at the ridge's highest point and reaches 0.85 alpha at bottom.
  // Low-lying parts of the skyline therefore start out already partly darkened.
  cairo_pattern_t* depth = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(depth, 0.0, colours.deep.red, colours.deep.green, colours.deep.blue, 0.0);
  cairo_pattern_add_color_stop_rgba(depth, 1.0, colours.deep.red, colours.deep.green, colours.deep.blue, 0.85);
  cairo_set_source(cr, depth);
  AddRidgeShape(cr, ridge, bottom);
  cairo_fill(cr);
  cairo_pattern_destroy(depth);
}

// A non-positive rimLight disables the rim. Otherwise both ends are pushed toward white (shade
// 30%, lit 60%), rimLight is used as alpha, and a 1.6-wide stroke is drawn along the crest only.
void StrokeRimLight(cairo_t* cr, const Ridge& ridge, const TerrainColours& colours) {
  if (colours.rimLight <= 0.0) {
    return;
  }
  cairo_pattern_t* rim = CreateSlopeLight(ridge, MixRgb(colours.shade, Rgb{1, 1, 1}, 0.3),
                                          MixRgb(colours.lit, Rgb{1, 1, 1}, 0.6), colours.rimLight);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  AddRidgeLine(cr, ridge);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
}

}  // namespace

void PaintTerrain(cairo_t* cr, const Ridge& ridge, const TerrainColours& colours) {
  FillLitShape(cr, ridge, colours, kDesignHeight);
  // The rim is stroked after both fills so that neither fill covers it.
  StrokeRimLight(cr, ridge, colours);
}

// Layout comes first from random: position, height, width and a seed for each peak. Each peak's
// ruggedness is then drawn from its own seed, so the shape draws never shift the layout. The far
// row is pushed into the vector first and so is painted behind the near row.
void PaintMountainRange(cairo_t* cr, RandomState& random, double baseY) {
  struct Peak {
    double x, height, halfWidth, haze;
    uint64_t seed;
  };
  std::vector<Peak> peaks;
  // Two rows: a hazy far row, then a nearer, darker one; each peak overlaps its neighbours.
  for (int row = 0; row < 2; ++row) {
    // The next peak moves on by 0.8–1.3 half-widths, less than the full 2-half-width footprint, so
    // neighbours always overlap. For example, height 60 with factor 1.5 gives halfWidth 90 and a
    // step of 72 to 117.
    double x = NextRandom(random, 0.0, 60.0);
    while (x < kDesignWidth) {
      const double height = row == 0 ? NextRandom(random, 50.0, 82.0) : NextRandom(random, 30.0, 58.0);
      const double halfWidth = height * NextRandom(random, 1.3, 2.1);
      peaks.push_back(Peak{x, height, halfWidth, row == 0 ? 0.45 : 0.15, NextRandomBits(random)});
      x += halfWidth * NextRandom(random, 0.8, 1.3);
    }
  }
  for (const Peak& peak : peaks) {
    DrawWrapped(cr, [&] {
      // DrawWrapped runs this lambda three times. Reseeding inside it gives all three copies an
      // identical outline.
      RandomState shape = SeedRandom(peak.seed);
      const double apexY = baseY - peak.height;
      // Outline from the left foot over the summit to the right foot, slightly rugged.
      const int steps = 6;
      std::vector<double> leftX, leftY, rightX, rightY;
      for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        // The two ends get no roughness, so the foot lies exactly on baseY and the summit exactly
        // at apexY. Interior points move by up to ±6% of the height.
        const double rugged = (i == 0 || i == steps) ? 0.0 : NextRandom(shape, -0.06, 0.06) * peak.height;
        leftX.push_back(peak.x - peak.halfWidth * (1.0 - f));
        // f runs from the left foot (f = 0) to the summit (f = 1). The exponent 1.35 keeps the
        // lower flank shallow and steepens it toward the top.
        leftY.push_back(baseY - peak.height * std::pow(f, 1.35) + rugged);
      }
      for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        const double rugged = (i == 0 || i == steps) ? 0.0 : NextRandom(shape, -0.06, 0.06) * peak.height;
        rightX.push_back(peak.x + peak.halfWidth * f);
        // This mirrors the left flank: it starts at the summit and descends to the right foot at f
        // = 1.
        rightY.push_back(apexY + peak.height * (1.0 - std::pow(1.0 - f, 1.35)) + rugged);
      }
      // The crease that splits the lit face from the shaded one wanders down from the summit.
      const double creaseFootX = peak.x + NextRandom(shape, -0.25, 0.25) * peak.halfWidth;
      const double creaseMidX = (peak.x + creaseFootX) / 2.0 + NextRandom(shape, -0.08, 0.08) * peak.halfWidth;

      // Even a peak right under the moon shows one brighter face, so the range always looks carved.
      double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(peak.x, kMoonX) / kDesignWidth);
      // The magnitude is raised to at least 0.5 while the sign is kept, and 0 counts as positive.
      // For example, 0.2 becomes 0.5, giving leftLight 0.25 and rightLight 0.75; −0.9 gives 0.95
      // and 0.05.
      towardsMoon = (towardsMoon < 0.0 ? -1.0 : 1.0) * std::max(std::fabs(towardsMoon), 0.5);
      const Rgb haze{0.30, 0.36, 0.58};
      // The far row (haze 0.45) mixes rock 45% toward the haze colour and snow 27%. The near row
      // mixes rock 15% and snow 9%.
      const Rgb rockLit = MixRgb(Rgb{0.40, 0.46, 0.66}, haze, peak.haze);
      const Rgb rockShade = MixRgb(Rgb{0.12, 0.15, 0.28}, haze, peak.haze);
      const Rgb snowLit = MixRgb(Rgb{0.86, 0.90, 1.0}, haze, peak.haze * 0.6);
      const Rgb snowShade = MixRgb(Rgb{0.42, 0.48, 0.70}, haze, peak.haze * 0.6);
      const double leftLight = 0.5 - 0.5 * towardsMoon;
      const double rightLight = 0.5 + 0.5 * towardsMoon;
      const int teeth = 9;
      std::vector<double> toothDip;
      for (int i = 0; i <= teeth; ++i) {
        // Even teeth stay on the line and odd teeth dip by 35% of the height times 0.3–1.0, which
        // gives the cap its sawtooth edge.
        toothDip.push_back((i % 2 == 0 ? 0.0 : 0.35) * peak.height * NextRandom(shape, 0.3, 1.0));
      }

      auto addLeftFace = [&] {
        cairo_move_to(cr, leftX[0], leftY[0]);
        for (int i = 1; i <= steps; ++i) {
          cairo_line_to(cr, leftX[static_cast<size_t>(i)], leftY[static_cast<size_t>(i)]);
        }
        cairo_line_to(cr, creaseMidX, (apexY + baseY) / 2.0);
        cairo_line_to(cr, creaseFootX, baseY);
        cairo_close_path(cr);
      };
      auto addRightFace = [&] {
        cairo_move_to(cr, rightX[0], rightY[0]);
        for (int i = 1; i <= steps; ++i) {
          cairo_line_to(cr, rightX[static_cast<size_t>(i)], rightY[static_cast<size_t>(i)]);
        }
        cairo_line_to(cr, creaseFootX, baseY);
        cairo_line_to(cr, creaseMidX, (apexY + baseY) / 2.0);
        cairo_close_path(cr);
      };
      auto addWholePeak = [&] {
        addLeftFace();
        addRightFace();
      };
      // Rock is filled first. The face is then clipped and the cap polygon filled with a vertical
      // gradient from snow to rock, so the cap fades into the face below it.
      auto paintFace = [&](const std::function<void()>& addFace, double light) {
        addFace();
        SetSource(cr, MixRgb(rockShade, rockLit, light));
        cairo_fill(cr);
        // Snow cap over the upper part, with a ragged lower edge.
        cairo_save(cr);
        addFace();
        cairo_clip(cr);
        // The teeth line sits at apexY + 0.27h, and dips can take it down to 0.62h below the
        // summit.
        const double capBottom = apexY + peak.height * 0.42;
        // The cap starts 2 units above the summit across the full width. The loop then returns
        // from right to left, because f goes from 1 to 0.
        cairo_move_to(cr, peak.x - peak.halfWidth, apexY - 2.0);
        cairo_line_to(cr, peak.x + peak.halfWidth, apexY - 2.0);
        for (int i = 0; i <= teeth; ++i) {
          const double f = 1.0 - static_cast<double>(i) / teeth;
          const double tx = peak.x - peak.halfWidth + 2.0 * peak.halfWidth * f;
          cairo_line_to(cr, tx, capBottom - peak.height * 0.15 + toothDip[static_cast<size_t>(i)]);
        }
        cairo_close_path(cr);
        // The gradient reaches rock colour at capBottom + 0.25h, so the deepest teeth blend into
        // the rock rather than ending in a hard line.
        cairo_pattern_t* snow = cairo_pattern_create_linear(0, apexY, 0, capBottom + peak.height * 0.25);
        const Rgb top = MixRgb(snowShade, snowLit, light);
        const Rgb bottom = MixRgb(rockShade, rockLit, light);
        cairo_pattern_add_color_stop_rgb(snow, 0.0, top.red, top.green, top.blue);
        cairo_pattern_add_color_stop_rgb(snow, 0.7, top.red * 0.92, top.green * 0.92, top.blue * 0.95);
        cairo_pattern_add_color_stop_rgb(snow, 1.0, bottom.red, bottom.green, bottom.blue);
        cairo_set_source(cr, snow);
        cairo_fill(cr);
        cairo_pattern_destroy(snow);
        cairo_restore(cr);
      };
      // The whole peak first, smooth-edged; then the two faces inside its outline with hard edges, so
      // their shared crease never lets the underlay show through as a line.
      paintFace(addWholePeak, 0.5);
      cairo_save(cr);
      addWholePeak();
      cairo_clip(cr);
      // The clip has already been made with antialiasing on, so only the face fills and the crease
      // come out hard-edged. The restore afterwards brings back both the clip and the antialias
      // setting.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      paintFace(addLeftFace, leftLight);
      paintFace(addRightFace, rightLight);
      cairo_restore(cr);
    });
  }
  // Haze gathers at the foot of the range.
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, baseY - 40.0, 0, baseY);
  cairo_pattern_add_color_stop_rgba(haze, 0.0, 0.28, 0.34, 0.56, 0.0);
  cairo_pattern_add_color_stop_rgba(haze, 1.0, 0.28, 0.34, 0.56, 0.75);
  cairo_set_source(cr, haze);
  cairo_rectangle(cr, -kDesignWidth, baseY - 40.0, 3.0 * kDesignWidth, 40.0);
  cairo_fill(cr);
}
