// landscape_trees.cpp -- snow-laden pines, far tree silhouettes and the village's lit Christmas tree.
#include <algorithm>
#include <cmath>

#include "landscape.h"

namespace {

// One tier of branches: a drooping skirt from its tip down to a ragged lower edge.
void AddTierShape(cairo_t* cr, RandomState& random, double x, double top, double bottom, double halfWidth) {
  // The right edge curves from the tip down to the bottom-right corner. The hem then zigzags back
  // to the left corner, and a mirrored curve returns to the tip. Each call takes 8 draws from
  // random.
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + halfWidth * 0.35, top + (bottom - top) * 0.45, x + halfWidth * 0.75,
                 bottom - (bottom - top) * 0.2, x + halfWidth, bottom);
  // Ragged hem of branch tips, from right to left.
  const int tips = 4;
  for (int i = 1; i <= tips; ++i) {
    // For 4 tips, f is 0.5, 0, −0.5 and −1. With halfWidth 8, the first tip rises at x + 6 and
    // drops at x + 4. The last drops at x − 8, the left corner, where the left curve begins.
    const double f = 1.0 - 2.0 * i / tips;
    const double hx = x + halfWidth * f;
    const double up = (bottom - top) * NextRandom(random, 0.10, 0.22);
    cairo_line_to(cr, hx + halfWidth / tips, bottom - up);
    cairo_line_to(cr, hx, bottom + NextRandom(random, -0.5, 1.0));
  }
  cairo_curve_to(cr, x - halfWidth * 0.75, bottom - (bottom - top) * 0.2, x - halfWidth * 0.35,
                 top + (bottom - top) * 0.45, x, top);
  cairo_close_path(cr);
}

}  // namespace

// The caller's random is drawn for width, lean and one seed per tier, and nothing else. Tiers are
// painted from the top down, so each lower tier covers the hem of the one above.
void PaintPine(cairo_t* cr, RandomState& random, double x, double baseY, double height, const PineStyle& style) {
  const double trunkHeight = height * 0.10;
  const double crownBottom = baseY - trunkHeight;
  const double width = height * NextRandom(random, 0.40, 0.48);
  // Trunk.
  cairo_set_source_rgb(cr, 0.14, 0.09, 0.07);
  // The trunk reaches 2 units above the crown's bottom, hidden by the lowest tier, so no gap shows
  // between them.
  cairo_rectangle(cr, x - height * 0.03, crownBottom - 2.0, height * 0.06, trunkHeight + 2.0);
  cairo_fill(cr);

  // Heights above 60 give 6 tiers, above 30 give 5, and anything else gives 4.
  const int tiers = height > 60 ? 6 : (height > 30 ? 5 : 4);
  const double lean = NextRandom(random, -0.02, 0.02) * height;
  for (int t = 0; t < tiers; ++t) {
    // Tiers overlap; each is wider and starts lower than the one above it.
    const double f0 = static_cast<double>(t) / tiers;
    const double f1 = static_cast<double>(t + 1) / tiers;
    // Each tier starts at 0.85 of its upper fraction, above the previous tier's bottom. For
    // example, height 50 gives 5 tiers and a crown span of 45. Tier 1 then spans 7.65 to 18 below
    // the tip, overlapping tier 0, which ends at 9.
    const double top = baseY - height + (crownBottom - (baseY - height)) * (f0 * 0.85);
    const double bottom = baseY - height + (crownBottom - (baseY - height)) * f1;
    // Half-width grows from 0.3 + 0.7·f1 of width/2 up to the full width/2 at the lowest tier.
    const double halfWidth = width * (0.30 + 0.70 * f1) * 0.5;
    // The lowest tier (f1 = 1) is unshifted, and higher tiers move progressively further by the
    // lean, so the tree tilts toward its tip.
    const double tierX = x + lean * (1.0 - f1);
    const uint64_t tierSeed = NextRandomBits(random);

    RandomState shape = SeedRandom(tierSeed);
    AddTierShape(cr, shape, tierX, top, bottom, halfWidth);
    // Moonlit on one side, in shadow on the other.
    cairo_pattern_t* needles = cairo_pattern_create_linear(tierX - halfWidth, 0, tierX + halfWidth, 0);
    // The lit side comes from the trunk's x relative to the moon. A negative value brightens the
    // left edge and a positive one the right, while the centre stop keeps the plain needle colour.
    const double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(x, kMoonX) / kDesignWidth);
    const Rgb leftColour = MixRgb(style.needles, style.needlesLit, std::max(0.0, -towardsMoon));
    const Rgb rightColour = MixRgb(style.needles, style.needlesLit, std::max(0.0, towardsMoon));
    cairo_pattern_add_color_stop_rgb(needles, 0.0, leftColour.red, leftColour.green, leftColour.blue);
    cairo_pattern_add_color_stop_rgb(needles, 0.5, style.needles.red, style.needles.green, style.needles.blue);
    cairo_pattern_add_color_stop_rgb(needles, 1.0, rightColour.red, rightColour.green, rightColour.blue);
    cairo_set_source(cr, needles);
    // The tier path is preserved so the clip below can reuse it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(needles);

    // Snow lies along the upper surface of each tier.
    cairo_save(cr);
    // The snow band follows the tier's outer edges 1 unit outside them, so the clip trims it
    // exactly to the tier. Its lower boundary curves back up to the centre at depth below the top.
    cairo_clip(cr);
    // The depth grows with snowAmount: 0.4 gives 0.32 of the tier's height.
    const double depth = (bottom - top) * (0.22 + 0.25 * style.snowAmount);
    SetSource(cr, style.snow);
    cairo_move_to(cr, tierX, top - 1.0);
    cairo_curve_to(cr, tierX + halfWidth * 0.4, top + (bottom - top) * 0.45, tierX + halfWidth * 0.8,
                   bottom - (bottom - top) * 0.2, tierX + halfWidth + 1.0, bottom);
    cairo_line_to(cr, tierX + halfWidth + 1.0, bottom - depth * 0.5);
    cairo_curve_to(cr, tierX + halfWidth * 0.5, top + depth * 1.6, tierX + halfWidth * 0.2, top + depth, tierX,
                   top + depth);
    cairo_curve_to(cr, tierX - halfWidth * 0.2, top + depth, tierX - halfWidth * 0.5, top + depth * 1.6,
                   tierX - halfWidth - 1.0, bottom - depth * 0.5);
    cairo_line_to(cr, tierX - halfWidth - 1.0, bottom);
    cairo_curve_to(cr, tierX - halfWidth * 0.8, bottom - (bottom - top) * 0.2, tierX - halfWidth * 0.4,
                   top + (bottom - top) * 0.45, tierX, top - 1.0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
  }
}

// This silhouette is flat and uses no randomness. It has a tip, shoulders at 55% of the height, a
// base at 5% and a half-width of 22% of the height, plus a trunk 1.2 wide.
void PaintFarPine(cairo_t* cr, double x, double baseY, double height, const Rgb& colour) {
  SetSource(cr, colour);
  const double half = height * 0.22;
  cairo_move_to(cr, x, baseY - height);
  cairo_line_to(cr, x + half * 0.55, baseY - height * 0.55);
  cairo_line_to(cr, x + half * 0.35, baseY - height * 0.55);
  cairo_line_to(cr, x + half, baseY - height * 0.05);
  cairo_line_to(cr, x - half, baseY - height * 0.05);
  cairo_line_to(cr, x - half * 0.35, baseY - height * 0.55);
  cairo_line_to(cr, x - half * 0.55, baseY - height * 0.55);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 0.6, baseY - height * 0.1, 1.2, height * 0.1 + 1.0);
  cairo_fill(cr);
}

void PaintChristmasTree(cairo_t* cr, double x, double baseY, double height) {
  // The fixed seed makes the tree's tiers come out the same on every render.
  RandomState random = SeedRandom(0xC4815);
  const PineStyle style{Rgb{0.05, 0.20, 0.13}, Rgb{0.12, 0.34, 0.22}, Rgb{0.86, 0.90, 1.0}, 0.4};
  PaintPine(cr, random, x, baseY, height, style);
  // Coloured lights in garlands across the tree, each with its own small glow.
  const Rgb colours[] = {{1.0, 0.25, 0.2}, {1.0, 0.85, 0.3}, {0.35, 0.6, 1.0}, {0.4, 1.0, 0.5}, {1.0, 0.5, 0.9}};
  int colour = 0;
  for (int row = 1; row <= 5; ++row) {
    // Rows sit at f = 1/6 to 5/6. For example, height 60 at row 3 gives y = top + 26.8 and half =
    // 60 × 0.21 × 0.65 × 0.85 ≈ 6.96, inside PaintPine's width range.
    const double f = row / 6.0;
    const double y = baseY - height + height * 0.86 * f + 1.0;
    const double half = height * 0.42 * 0.5 * (0.3 + 0.7 * f) * 0.85;
    const int lights = 1 + row;
    for (int i = 0; i < lights; ++i) {
      // The guard never fires here, since lights is at least 2. The garland spans u from 0 to 1
      // and sags up to 1.5 units at its middle.
      const double u = lights == 1 ? 0.5 : static_cast<double>(i) / (lights - 1);
      const double lx = x - half + 2.0 * half * u;
      const double ly = y + 1.5 * std::sin(u * M_PI);
      // The five colours cycle through all 20 lights (2 + 3 + 4 + 5 + 6), carrying on from row to
      // row.
      const Rgb& c = colours[colour++ % 5];
      cairo_pattern_t* glow = cairo_pattern_create_radial(lx, ly, 0.0, lx, ly, 3.2);
      cairo_pattern_add_color_stop_rgba(glow, 0.0, c.red, c.green, c.blue, 0.9);
      cairo_pattern_add_color_stop_rgba(glow, 1.0, c.red, c.green, c.blue, 0.0);
      cairo_set_source(cr, glow);
      cairo_arc(cr, lx, ly, 3.2, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      // A small core mixed halfway to white sits over the 3.2-radius glow.
      SetSource(cr, MixRgb(c, Rgb{1, 1, 1}, 0.5));
      cairo_arc(cr, lx, ly, 1.1, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // A star on top.
  const double sx = x;
  // The star sits 1.5 units above the tree's tip.
  const double sy = baseY - height - 1.5;
  cairo_pattern_t* glow = cairo_pattern_create_radial(sx, sy, 0.0, sx, sy, 7.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.9, 0.5, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.8, 0.3, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, sx, sy, 7.0, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_set_source_rgb(cr, 1.0, 0.92, 0.55);
  for (int k = 0; k < 10; ++k) {
    // There are ten vertices 36° apart, alternating radius 3.6 and 1.5. They start straight up,
    // because rows grow downward, which gives a five-pointed star.
    const double angle = -M_PI / 2.0 + k * M_PI / 5.0;
    const double r = (k % 2 == 0) ? 3.6 : 1.5;
    if (k == 0) {
      cairo_move_to(cr, sx + r * std::cos(angle), sy + r * std::sin(angle));
    } else {
      cairo_line_to(cr, sx + r * std::cos(angle), sy + r * std::sin(angle));
    }
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}
