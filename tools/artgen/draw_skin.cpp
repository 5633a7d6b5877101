// draw_skin.cpp -- the 300 x 154 launcher skin: grey panel, title band, red close button, two button frames.
#include <cmath>

#include "artwork.h"
#include "snowflake_shape.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 154;
constexpr double kPanelGrey = 230.0 / 255.0;
constexpr int kTitleRows = 27;  // the band ends with its dark line on the last of these rows
// The close box hot area is 276..291 across and 5..22 down (right and bottom outside); the button sits in it.
constexpr double kCloseCentreX = (276 + 291) / 2.0;
constexpr double kCloseCentreY = (5 + 22) / 2.0;
constexpr double kCloseRadius = 7.0;
// Button frames, in whole pixels: left, top, right, bottom with the right and bottom outside.
constexpr int kFrameTop = 117;
constexpr int kFrameBottom = 140;
constexpr int kRunLeft = 48;
constexpr int kRunRight = 112;
constexpr int kExitLeft = 188;
constexpr int kExitRight = 252;
constexpr double kFrameCorner = 4.5;
// The emblem sits in the empty left part of the panel, clear of every label position.
constexpr double kEmblemX = 56.0;
constexpr double kEmblemY = 66.0;
constexpr double kEmblemRadius = 30.0;

double Grey(int level) { return level / 255.0; }

void RoundedRectangle(cairo_t* cr, double left, double top, double right, double bottom, double corner) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - corner, top + corner, corner, -M_PI / 2, 0);
  cairo_arc(cr, right - corner, bottom - corner, corner, 0, M_PI / 2);
  cairo_arc(cr, left + corner, bottom - corner, corner, M_PI / 2, M_PI);
  cairo_arc(cr, left + corner, top + corner, corner, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void DrawTitleBand(cairo_t* cr) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kTitleRows - 1);
  cairo_pattern_add_color_stop_rgb(shade, 0.0, Grey(250), Grey(250), Grey(250));
  cairo_pattern_add_color_stop_rgb(shade, 1.0, Grey(192), Grey(192), Grey(196));
  cairo_set_source(cr, shade);
  cairo_rectangle(cr, 0, 0, kWidth, kTitleRows - 1);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_set_source_rgb(cr, Grey(82), Grey(82), Grey(86));
  cairo_rectangle(cr, 0, kTitleRows - 1, kWidth, 1);
  cairo_fill(cr);
  // A light line under the dark one makes the band read as raised above the panel.
  cairo_set_source_rgb(cr, Grey(248), Grey(248), Grey(248));
  cairo_rectangle(cr, 0, kTitleRows, kWidth, 1);
  cairo_fill(cr);
}

// The window has no system frame, so the skin carries a thin bevelled edge of its own.
void DrawWindowEdge(cairo_t* cr) {
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgb(cr, Grey(255), Grey(255), Grey(255));
  cairo_move_to(cr, 1.5, kHeight - 2.0);
  cairo_line_to(cr, 1.5, kTitleRows + 1.0);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, Grey(180), Grey(180), Grey(184));
  cairo_move_to(cr, kWidth - 1.5, kTitleRows + 1.0);
  cairo_line_to(cr, kWidth - 1.5, kHeight - 1.5);
  cairo_line_to(cr, 1.5, kHeight - 1.5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, Grey(96), Grey(96), Grey(100));
  cairo_rectangle(cr, 0.5, 0.5, kWidth - 1.0, kHeight - 1.0);
  cairo_stroke(cr);
}

void DrawCloseButton(cairo_t* cr) {
  const double x = kCloseCentreX;
  const double y = kCloseCentreY;
  cairo_pattern_t* body = cairo_pattern_create_radial(x - 2.0, y - 2.5, 0.5, x, y, kCloseRadius);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 1.0, 0.55, 0.50);
  cairo_pattern_add_color_stop_rgb(body, 0.45, 0.90, 0.12, 0.10);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.62, 0.04, 0.04);
  cairo_set_source(cr, body);
  cairo_arc(cr, x, y, kCloseRadius - 0.5, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_source_rgb(cr, 0.36, 0.02, 0.02);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);

  const double arm = 2.9;
  cairo_set_source_rgb(cr, 0.22, 0.0, 0.0);
  cairo_set_line_width(cr, 1.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x - arm, y - arm);
  cairo_line_to(cr, x + arm, y + arm);
  cairo_move_to(cr, x + arm, y - arm);
  cairo_line_to(cr, x - arm, y + arm);
  cairo_stroke(cr);
}

void DrawButtonFrame(cairo_t* cr, int left, int right) {
  const double l = left + 0.5;
  const double r = right - 0.5;
  const double t = kFrameTop + 0.5;
  const double b = kFrameBottom - 0.5;
  cairo_pattern_t* face = cairo_pattern_create_linear(0, t, 0, b);
  cairo_pattern_add_color_stop_rgb(face, 0.0, Grey(246), Grey(246), Grey(246));
  cairo_pattern_add_color_stop_rgb(face, 1.0, Grey(222), Grey(222), Grey(224));
  cairo_set_source(cr, face);
  RoundedRectangle(cr, l, t, r, b, kFrameCorner);
  cairo_fill(cr);
  cairo_pattern_destroy(face);

  // Inner light rim along the top, then the dark frame itself.
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, t, 0, b);
  cairo_pattern_add_color_stop_rgba(rim, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(rim, 0.6, 1, 1, 1, 0.0);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 1.0);
  RoundedRectangle(cr, l + 1.0, t + 1.0, r - 1.0, b - 1.0, kFrameCorner - 1.0);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);

  cairo_set_source_rgb(cr, Grey(72), Grey(72), Grey(78));
  cairo_set_line_width(cr, 1.0);
  RoundedRectangle(cr, l, t, r, b, kFrameCorner);
  cairo_stroke(cr);
}

// Engraved into the panel: a light stroke offset down-right under a darker one.
void DrawEmblem(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.6);
  AddSnowflakeStrokes(cr, kEmblemX + 1.0, kEmblemY + 1.0, kEmblemRadius, 2);
  cairo_set_source_rgb(cr, Grey(250), Grey(250), Grey(250));
  cairo_stroke(cr);
  AddSnowflakeStrokes(cr, kEmblemX, kEmblemY, kEmblemRadius, 2);
  cairo_set_source_rgb(cr, Grey(206), Grey(208), Grey(216));
  cairo_stroke(cr);
}

}  // namespace

Picture DrawLauncherSkin() {
  cairo_surface_t* canvas = CreateCanvas(kWidth, kHeight);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_rgb(cr, kPanelGrey, kPanelGrey, kPanelGrey);
  cairo_paint(cr);
  DrawTitleBand(cr);
  DrawWindowEdge(cr);
  DrawEmblem(cr);
  DrawCloseButton(cr);
  DrawButtonFrame(cr, kRunLeft, kRunRight);
  DrawButtonFrame(cr, kExitLeft, kExitRight);
  cairo_destroy(cr);
  Picture skin = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return skin;
}
