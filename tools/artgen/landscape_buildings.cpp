// landscape_buildings.cpp -- the village: snow-roofed houses with lit windows, the church, a cabin, a snowman.
#include <algorithm>
#include <cmath>

#include "landscape.h"

namespace {

// Paints the village buildings and the snowman, each placed by a centre x and a ground line baseY
// in panorama design units. Walls get vertical gradients, then lit windows, then a snow roof laid
// over the wall top. PaintSoftLight supplies every glow: window halos, smoke, the clock, the light
// on the snow. Roofs, the spire and the snowman take the sine of the wrapped distance to kMoonX to
// weight their two sides. A building 384 units (a quarter of the width) from the moon gets a sine
// of magnitude 1 and fully contrasting sides. One under the moon, or 768 units away, gets 0 and
// equal sides.
const Rgb kRoofSnow{0.84, 0.89, 1.0};
const Rgb kRoofSnowShade{0.56, 0.63, 0.84};
const Rgb kWindowCore{1.0, 0.90, 0.55};
const Rgb kWindowEdge{0.98, 0.62, 0.22};

// The pattern is fully `alpha` at the centre and transparent at `radius`, the same radius as the
// disc filled, so the disc's edge never shows. It uses the current transform, which lets
// PaintWindowGlowOnSnow squash it into an ellipse.
void PaintSoftLight(cairo_t* cr, double x, double y, double radius, const Rgb& colour, double alpha) {
  cairo_pattern_t* light = cairo_pattern_create_radial(x, y, 0.0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(light, 0.0, colour.red, colour.green, colour.blue, alpha);
  cairo_pattern_add_color_stop_rgba(light, 1.0, colour.red, colour.green, colour.blue, 0.0);
  cairo_set_source(cr, light);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

// A lit window with a cross of glazing bars; arched when asked.
void PaintWindow(cairo_t* cr, double x, double y, double width, double height, bool arched) {
  // The halo spans 1.9 times the width and is painted first, so the pane covers its middle.
  PaintSoftLight(cr, x, y, width * 1.9, Rgb{1.0, 0.75, 0.35}, 0.35);
  cairo_new_path(cr);
  if (arched) {
    cairo_move_to(cr, x - width / 2, y + height / 2);
    cairo_line_to(cr, x - width / 2, y - height / 2 + width / 2);
    // The top corners sit w/2 below the top, so the half-circle peaks exactly at y - h/2, giving
    // arched and square panes the same height.
    cairo_arc(cr, x, y - height / 2 + width / 2, width / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + width / 2, y + height / 2);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, x - width / 2, y - height / 2, width, height);
  }
  // Radius 0.7 of the larger side: for 4.6 x 5.6 that is 3.92, beyond the 3.62 corner distance, so
  // the corners stay short of the full edge colour.
  cairo_pattern_t* glass = cairo_pattern_create_radial(x, y, 0.0, x, y, std::max(width, height) * 0.7);
  cairo_pattern_add_color_stop_rgb(glass, 0.0, kWindowCore.red, kWindowCore.green, kWindowCore.blue);
  cairo_pattern_add_color_stop_rgb(glass, 1.0, kWindowEdge.red, kWindowEdge.green, kWindowEdge.blue);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  // The frame stroke uses the path kept by fill_preserve and then clears it.
  cairo_set_source_rgb(cr, 0.16, 0.09, 0.06);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y - height / 2);
  cairo_line_to(cr, x, y + height / 2);
  // The crossbar sits 5% of the height below centre.
  cairo_move_to(cr, x - width / 2, y + height * 0.05);
  cairo_line_to(cr, x + width / 2, y + height * 0.05);
  cairo_set_line_width(cr, 0.55);
  cairo_stroke(cr);
}

void PaintSmoke(cairo_t* cr, double x, double y) {
  double px = x;
  double py = y;
  // A few thinning puffs drifting off with the breeze.
  for (int i = 0; i < 5; ++i) {
    const double radius = 2.2 + i * 1.1;
    PaintSoftLight(cr, px, py, radius, Rgb{0.66, 0.70, 0.82}, 0.16 - i * 0.025);
    px += 2.5 + i * 0.9;
    py -= 3.0 - i * 0.3;
  }
}

// Gable roof under a thick layer of snow with a rounded, slightly drooping edge.
void PaintSnowRoof(cairo_t* cr, double left, double right, double eaveY, double peakY) {
  const double x = (left + right) / 2.0;
  // The dark roof is set 1.2 units lower than the snow, so it shows as a thin shadow band under
  // the snow edge.
  cairo_set_source_rgb(cr, 0.16, 0.10, 0.10);
  cairo_move_to(cr, left, eaveY + 1.2);
  cairo_line_to(cr, x, peakY + 1.2);
  cairo_line_to(cr, right, eaveY + 1.2);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The snow runs 1 unit past each eave and 1.6 above the peak, so it overhangs the dark roof.
  cairo_move_to(cr, left - 1.0, eaveY);
  cairo_line_to(cr, x, peakY - 1.6);
  cairo_line_to(cr, right + 1.0, eaveY);
  // Snow overhangs the eaves and droops between them.
  cairo_curve_to(cr, right + 1.5, eaveY + 2.0, right - 2.0, eaveY + 2.2, right - 4.0, eaveY + 1.2);
  // Example: a 35-unit roof gets 7 drips, each about 3.86 units left of the last (27 / 7). The
  // final one lands at left + 4, and the closing curve carries it to left - 1. Below 5 units there
  // are no drips and the loop, which divides by drips, does not run.
  const int drips = static_cast<int>((right - left) / 5.0);
  for (int i = 1; i <= drips; ++i) {
    const double dx = right - 4.0 - (right - left - 8.0) * i / drips;
    cairo_curve_to(cr, dx + 2.0, eaveY + 0.6, dx + 1.0, eaveY + 2.4, dx, eaveY + 1.2);
  }
  cairo_curve_to(cr, left + 2.0, eaveY + 2.2, left - 1.5, eaveY + 2.0, left - 1.0, eaveY);
  cairo_close_path(cr);
  const double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(x, kMoonX) / kDesignWidth);
  cairo_pattern_t* snow = cairo_pattern_create_linear(left, 0, right, 0);
  const Rgb leftSnow = MixRgb(kRoofSnowShade, kRoofSnow, 0.5 - 0.5 * towardsMoon);
  const Rgb rightSnow = MixRgb(kRoofSnowShade, kRoofSnow, 0.5 + 0.5 * towardsMoon);
  cairo_pattern_add_color_stop_rgb(snow, 0.0, leftSnow.red, leftSnow.green, leftSnow.blue);
  // Stops at 0.499 and 0.501 make an almost hard split at the ridge, so the two roof faces read as
  // separate planes.
  cairo_pattern_add_color_stop_rgb(snow, 0.499, leftSnow.red, leftSnow.green, leftSnow.blue);
  cairo_pattern_add_color_stop_rgb(snow, 0.501, rightSnow.red, rightSnow.green, rightSnow.blue);
  cairo_pattern_add_color_stop_rgb(snow, 1.0, rightSnow.red, rightSnow.green, rightSnow.blue);
  cairo_set_source(cr, snow);
  cairo_fill(cr);
  cairo_pattern_destroy(snow);
}

void PaintChimney(cairo_t* cr, double x, double top, double bottom) {
  // In PaintHouse the chimney comes before the wall and roof, so the roof hides its lower end.
  cairo_set_source_rgb(cr, 0.30, 0.13, 0.11);
  cairo_rectangle(cr, x - 2.2, top, 4.4, bottom - top);
  cairo_fill(cr);
  SetSource(cr, kRoofSnow);
  cairo_rectangle(cr, x - 2.8, top - 1.4, 5.6, 1.8);
  cairo_fill(cr);
  // Smoke starts 4 units above the chimney top.
  PaintSmoke(cr, x, top - 4.0);
}

}  // namespace

void PaintHouse(cairo_t* cr, double x, double baseY, double width, double wallHeight, const Rgb& wall, int windows,
                bool chimney) {
  const double left = x - width / 2.0;
  const double right = x + width / 2.0;
  const double eaveY = baseY - wallHeight;
  // The roof rises 0.42 of the width: a 30-wide house peaks 12.6 above its eaves.
  const double peakY = eaveY - width * 0.42;
  if (chimney) {
    PaintChimney(cr, x + width * 0.24, peakY + width * 0.08, eaveY);
  }
  cairo_pattern_t* face = cairo_pattern_create_linear(0, eaveY, 0, baseY);
  cairo_pattern_add_color_stop_rgb(face, 0.0, wall.red, wall.green, wall.blue);
  cairo_pattern_add_color_stop_rgb(face, 1.0, wall.red * 0.65, wall.green * 0.65, wall.blue * 0.7);
  cairo_set_source(cr, face);
  // The wall runs 1 unit below baseY so no gap shows against the ground painted underneath.
  cairo_rectangle(cr, left, eaveY, width, wallHeight + 1.0);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  for (int i = 0; i < windows; ++i) {
    // Window centres spread evenly: 3 windows across 30 units sit at left + 5, 15 and 25. Zero
    // windows draws none.
    const double wx = left + width * (i + 0.5) / windows;
    PaintWindow(cr, wx, eaveY + wallHeight * 0.45, 4.6, 5.6, false);
  }
  // The roof is 2.5 wider than the wall on each side.
  PaintSnowRoof(cr, left - 2.5, right + 2.5, eaveY, peakY);
}

void PaintChurch(cairo_t* cr, double x, double baseY) {
  // Nave to the right of the tower.
  const double naveLeft = x - 4.0;
  const double naveWidth = 36.0;
  const double naveHeight = 20.0;
  const Rgb stone{0.44, 0.42, 0.52};
  cairo_pattern_t* face = cairo_pattern_create_linear(0, baseY - naveHeight, 0, baseY);
  cairo_pattern_add_color_stop_rgb(face, 0.0, stone.red, stone.green, stone.blue);
  cairo_pattern_add_color_stop_rgb(face, 1.0, stone.red * 0.6, stone.green * 0.6, stone.blue * 0.65);
  cairo_set_source(cr, face);
  cairo_rectangle(cr, naveLeft, baseY - naveHeight, naveWidth, naveHeight + 1.0);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Arched nave windows at naveLeft + 10, 19.5 and 29.
    PaintWindow(cr, naveLeft + 10.0 + i * 9.5, baseY - naveHeight * 0.52, 4.2, 8.5, true);
  }
  PaintSnowRoof(cr, naveLeft - 2.0, naveLeft + naveWidth + 2.0, baseY - naveHeight, baseY - naveHeight - 13.0);

  // Tower with a tall spire and a cross.
  const double towerWidth = 13.0;
  const double towerTop = baseY - 46.0;
  cairo_pattern_t* tower = cairo_pattern_create_linear(0, towerTop, 0, baseY);
  cairo_pattern_add_color_stop_rgb(tower, 0.0, stone.red * 1.08, stone.green * 1.08, stone.blue * 1.08);
  cairo_pattern_add_color_stop_rgb(tower, 1.0, stone.red * 0.6, stone.green * 0.6, stone.blue * 0.65);
  cairo_set_source(cr, tower);
  cairo_rectangle(cr, x - towerWidth / 2.0, towerTop, towerWidth, baseY - towerTop + 1.0);
  cairo_fill(cr);
  cairo_pattern_destroy(tower);
  PaintWindow(cr, x, towerTop + 9.0, 4.0, 7.0, true);
  // A warm round clock face.
  PaintSoftLight(cr, x, towerTop + 22.0, 6.0, Rgb{1.0, 0.8, 0.45}, 0.4);
  cairo_arc(cr, x, towerTop + 22.0, 3.2, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1.0, 0.88, 0.6);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.12, 0.08);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  // Clock hands: one 2.2 straight up, one 1.6 right and slightly down.
  cairo_move_to(cr, x, towerTop + 22.0);
  cairo_line_to(cr, x, towerTop + 19.8);
  cairo_move_to(cr, x, towerTop + 22.0);
  cairo_line_to(cr, x + 1.6, towerTop + 22.6);
  cairo_stroke(cr);
  // Door.
  cairo_set_source_rgb(cr, 0.18, 0.10, 0.07);
  // The door bottom reaches 1 below baseY, like the walls.
  cairo_move_to(cr, x - 3.0, baseY + 1.0);
  cairo_line_to(cr, x - 3.0, baseY - 6.0);
  cairo_arc(cr, x, baseY - 6.0, 3.0, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + 3.0, baseY + 1.0);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The spire rises 26 above the tower, 72 above the ground, and its base is 1.5 wider than the
  // tower on each side.
  const double spireTop = towerTop - 26.0;
  cairo_move_to(cr, x - towerWidth / 2.0 - 1.5, towerTop + 0.5);
  cairo_line_to(cr, x, spireTop);
  cairo_line_to(cr, x + towerWidth / 2.0 + 1.5, towerTop + 0.5);
  cairo_close_path(cr);
  const double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(x, kMoonX) / kDesignWidth);
  cairo_pattern_t* spire = cairo_pattern_create_linear(x - towerWidth / 2.0, 0, x + towerWidth / 2.0, 0);
  const Rgb shade{0.22, 0.26, 0.40};
  const Rgb lit{0.62, 0.68, 0.88};
  const Rgb leftSide = MixRgb(shade, lit, 0.5 - 0.5 * towardsMoon);
  const Rgb rightSide = MixRgb(shade, lit, 0.5 + 0.5 * towardsMoon);
  cairo_pattern_add_color_stop_rgb(spire, 0.0, leftSide.red, leftSide.green, leftSide.blue);
  // Same near-hard split as the roofs, so the spire shows a lit and a shaded face.
  cairo_pattern_add_color_stop_rgb(spire, 0.499, leftSide.red, leftSide.green, leftSide.blue);
  cairo_pattern_add_color_stop_rgb(spire, 0.501, rightSide.red, rightSide.green, rightSide.blue);
  cairo_pattern_add_color_stop_rgb(spire, 1.0, rightSide.red, rightSide.green, rightSide.blue);
  cairo_set_source(cr, spire);
  cairo_fill(cr);
  cairo_pattern_destroy(spire);
  SetSource(cr, kRoofSnow);
  // A snow ledge where the spire meets the tower top.
  cairo_rectangle(cr, x - towerWidth / 2.0 - 1.5, towerTop - 0.8, towerWidth + 3.0, 1.8);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.95, 0.85, 0.55);
  // The cross is a bar from spireTop - 8 down into the spire tip, with a crossbar 5.2 wide near
  // its top.
  cairo_rectangle(cr, x - 0.6, spireTop - 8.0, 1.2, 8.5);
  cairo_rectangle(cr, x - 2.6, spireTop - 6.2, 5.2, 1.2);
  cairo_fill(cr);
}

void PaintCabin(cairo_t* cr, double x, double baseY) {
  const double width = 30.0;
  const double wallHeight = 13.0;
  const double left = x - width / 2.0;
  const double eaveY = baseY - wallHeight;
  // The chimney is drawn before the walls; its top is 13 above the eave, the roof peak 12.
  PaintChimney(cr, x - 7.0, eaveY - 13.0, eaveY);
  cairo_set_source_rgb(cr, 0.34, 0.20, 0.12);
  cairo_rectangle(cr, left, eaveY, width, wallHeight + 1.0);
  cairo_fill(cr);
  // Log courses.
  cairo_set_source_rgba(cr, 0.12, 0.06, 0.04, 0.8);
  cairo_set_line_width(cr, 0.6);
  // Lines every 2.6 from 2.2 below the eave while above baseY: in 13 units that is five courses,
  // at 2.2, 4.8, 7.4, 10.0 and 12.6.
  for (double y = eaveY + 2.2; y < baseY; y += 2.6) {
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, left + width, y);
  }
  cairo_stroke(cr);
  PaintWindow(cr, x - 6.0, eaveY + 6.0, 5.5, 5.0, false);
  PaintWindow(cr, x + 7.0, eaveY + 6.0, 5.5, 5.0, false);
  PaintSnowRoof(cr, left - 3.0, left + width + 3.0, eaveY, eaveY - 12.0);
}

void PaintSnowman(cairo_t* cr, double x, double baseY) {
  const double towardsMoon = std::sin(2.0 * M_PI * WrappedOffset(x, kMoonX) / kDesignWidth);
  auto ball = [&](double cy, double r) {
    // The highlight shifts sideways by 0.4 of the radius scaled by the moon sine, and upward by
    // 0.4 of the radius.
    cairo_pattern_t* snow = cairo_pattern_create_radial(x + towardsMoon * r * 0.4, cy - r * 0.4, r * 0.1, x, cy, r);
    cairo_pattern_add_color_stop_rgb(snow, 0.0, 0.95, 0.97, 1.0);
    cairo_pattern_add_color_stop_rgb(snow, 1.0, 0.55, 0.62, 0.82);
    cairo_set_source(cr, snow);
    cairo_arc(cr, x, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(snow);
  };
  // Stick arms behind the body.
  cairo_set_source_rgb(cr, 0.25, 0.15, 0.08);
  cairo_set_line_width(cr, 0.9);
  // Arms are drawn first so the body balls cover their inner ends.
  cairo_move_to(cr, x - 5.0, baseY - 16.0);
  cairo_line_to(cr, x - 13.0, baseY - 22.0);
  cairo_move_to(cr, x - 11.0, baseY - 20.6);
  cairo_line_to(cr, x - 12.5, baseY - 24.0);
  cairo_move_to(cr, x + 5.0, baseY - 16.0);
  cairo_line_to(cr, x + 12.5, baseY - 19.0);
  cairo_move_to(cr, x + 10.5, baseY - 18.2);
  cairo_line_to(cr, x + 13.0, baseY - 21.5);
  cairo_stroke(cr);
  // The balls go bottom to top, each covering the one below; the bottom ball's radius 8 about
  // baseY - 7 dips 1 below the ground line.
  ball(baseY - 7.0, 8.0);
  ball(baseY - 17.5, 6.0);
  ball(baseY - 26.5, 4.6);
  // Scarf, hat, face.
  cairo_set_source_rgb(cr, 0.80, 0.12, 0.12);
  cairo_rectangle(cr, x - 4.6, baseY - 23.2, 9.2, 2.2);
  cairo_rectangle(cr, x + 1.5, baseY - 22.0, 2.2, 6.0);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.06, 0.06, 0.08);
  // Hat brim 10 wide, then a 6.4-wide crown above it.
  cairo_rectangle(cr, x - 5.0, baseY - 30.6, 10.0, 1.4);
  cairo_rectangle(cr, x - 3.2, baseY - 37.0, 6.4, 6.6);
  cairo_fill(cr);
  cairo_arc(cr, x - 1.6, baseY - 27.6, 0.7, 0, 2 * M_PI);
  cairo_arc(cr, x + 1.6, baseY - 27.6, 0.7, 0, 2 * M_PI);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Buttons at 19.5, 16.9 and 14.3 above baseY, each filled as it is added.
    cairo_arc(cr, x, baseY - 19.5 + i * 2.6, 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 1.0, 0.5, 0.1);
  // A thin triangle for the carrot nose, pointing 4.5 units right.
  cairo_move_to(cr, x, baseY - 26.9);
  cairo_line_to(cr, x + 4.5, baseY - 25.9);
  cairo_line_to(cr, x, baseY - 25.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void PaintWindowGlowOnSnow(cairo_t* cr, double x, double y, double width) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // x is scaled by width and y by 0.22 of it, so the unit glow becomes an ellipse: width 40 gives
  // half-axes of 40 and 8.8.
  cairo_scale(cr, width, width * 0.22);
  PaintSoftLight(cr, 0.0, 0.0, 1.0, Rgb{1.0, 0.72, 0.35}, 0.30);
  cairo_restore(cr);
}
