// snowflake_shape.cpp -- geometry of the six-armed snowflake.
#include "snowflake_shape.h"

#include <cmath>

void AddSnowflakeStrokes(cairo_t* cr, double centreX, double centreY, double radius, int branchPairs) {
  // The outer save and restore undo the translation, so the caller's transform is untouched; the
  // path itself persists.
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  for (int arm = 0; arm < 6; ++arm) {
    cairo_save(cr);
    // Each arm is drawn along +x in its own turned frame; the -π/2 offset points the first arm
    // straight up in cairo's downward-y space.
    cairo_rotate(cr, arm * M_PI / 3.0 - M_PI / 2.0);
    // Arms start at 0.18 of the radius, which is where the hexagon's corners lie, at the same
    // angles, so arm and corner meet.
    cairo_move_to(cr, radius * 0.18, 0);
    cairo_line_to(cr, radius, 0);
    // Two pairs of branches swept out towards the tip, the inner pair longer.
    const double branchAt[2] = {branchPairs == 1 ? 0.55 : 0.42, 0.72};
    const double branchLength[2] = {branchPairs == 1 ? 0.36 : 0.34, 0.22};
    for (int b = 0; b < branchPairs; ++b) {
      const double along = radius * branchAt[b];
      const double reach = radius * branchLength[b];
      // Each branch leaves the arm at 60° and runs out towards the tip, drawn as a V from one tip
      // through the arm to the other.
      const double dx = reach * std::cos(M_PI / 3.0);
      const double dy = reach * std::sin(M_PI / 3.0);
      cairo_move_to(cr, along + dx, -dy);
      cairo_line_to(cr, along, 0);
      cairo_line_to(cr, along + dx, dy);
    }
    cairo_restore(cr);
  }
  // Corner 6 repeats corner 0; close_path then ends the hexagon as a closed subpath.
  for (int corner = 0; corner <= 6; ++corner) {
    const double angle = corner * M_PI / 3.0 - M_PI / 2.0;
    const double x = radius * 0.18 * std::cos(angle);
    const double y = radius * 0.18 * std::sin(angle);
    if (corner == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_restore(cr);
}
