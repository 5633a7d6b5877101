// draw_star.cpp -- the 64 x 64 white five-pointed star of the sparkle fountain, faceted, on exact black.
#include <cmath>

#include "artwork.h"

namespace {

constexpr int kSize = 64;
constexpr double kOuterRadius = 27.0;  // tips stay clear of the border, which must stay exactly black
constexpr double kInnerRadius = 11.0;
constexpr double kHaloRadius = 17.0;

// Point k of the star outline, counted clockwise from the top tip; even k are tips.
void StarPoint(int k, double& x, double& y) {
  const double angle = -M_PI / 2.0 + k * M_PI / 5.0;
  const double radius = (k % 2 == 0) ? kOuterRadius : kInnerRadius;
  x = kSize / 2.0 + radius * std::cos(angle);
  y = kSize / 2.0 + radius * std::sin(angle);
}

}  // namespace

Picture DrawStar() {
  cairo_surface_t* canvas = CreateCanvas(kSize, kSize);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  const double centre = kSize / 2.0;

  // A faint halo behind the star, gone long before the border.
  cairo_pattern_t* halo = cairo_pattern_create_radial(centre, centre, 0, centre, centre, kHaloRadius);
  cairo_pattern_add_color_stop_rgb(halo, 0.0, 0.55, 0.55, 0.55);
  cairo_pattern_add_color_stop_rgb(halo, 1.0, 0, 0, 0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, centre, centre, kHaloRadius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);

  // Ten facets: each arm has a lit and a shaded half, so the star looks cut rather than flat.
  for (int k = 0; k < 10; ++k) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    StarPoint(k, ax, ay);
    StarPoint(k + 1, bx, by);
    const double level = (k % 2 == 0) ? 1.0 : 0.80;
    cairo_set_source_rgb(cr, level, level, level);
    cairo_move_to(cr, centre, centre);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // The facets overlap only along their shared edges; a final hairline-free pass evens those seams.
  for (int k = 0; k < 10; ++k) {
    double x = 0, y = 0;
    StarPoint(k, x, y);
    cairo_move_to(cr, centre, centre);
    cairo_line_to(cr, x, y);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_destroy(cr);
  Picture star = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return star;
}
