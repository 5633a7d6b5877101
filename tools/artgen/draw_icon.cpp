// draw_icon.cpp -- the program icon: an ice-blue snowflake with a dark rim on a transparent square.
#include <cmath>

#include "artwork.h"
#include "snowflake_shape.h"

namespace {

constexpr int kSupersample = 4;

}  // namespace

void PaintIcon(cairo_t* cr, bool small) {
  // Small icons get relatively thicker strokes so the arms survive at 32 pixels.
  const double body = small ? 4.4 : 3.4;
  const double rim = small ? 1.8 : 1.5;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  AddSnowflakeStrokes(cr, 32.0, 32.0, 28.5, small ? 1 : 2);
  cairo_set_source_rgb(cr, 0.05, 0.16, 0.40);
  cairo_set_line_width(cr, body + 2.0 * rim);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* ice = cairo_pattern_create_linear(12, 6, 52, 58);
  cairo_pattern_add_color_stop_rgb(ice, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(ice, 0.5, 0.78, 0.90, 1.0);
  cairo_pattern_add_color_stop_rgb(ice, 1.0, 0.45, 0.68, 0.95);
  cairo_set_source(cr, ice);
  cairo_set_line_width(cr, body);
  cairo_stroke(cr);
  cairo_pattern_destroy(ice);

  // Fill the hexagon's hole and put a bright sparkle on it.
  cairo_set_source_rgb(cr, 0.80, 0.90, 1.0);
  cairo_arc(cr, 32, 32, 5.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_t* spark = cairo_pattern_create_radial(32, 32, 0, 32, 32, 7);
  cairo_pattern_add_color_stop_rgba(spark, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(spark, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, spark);
  cairo_arc(cr, 32, 32, 7, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(spark);
}

Picture DrawIcon(int size) {
  const double scale = kSupersample * size / 64.0;
  cairo_surface_t* canvas = CreateCanvas(size * kSupersample, size * kSupersample);
  cairo_t* cr = cairo_create(canvas);
  cairo_scale(cr, scale, scale);
  PaintIcon(cr, size <= kSmallIconSize);
  cairo_destroy(cr);
  Picture big = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return ShrinkPicture(big, kSupersample);
}
