// lettering.cpp -- per-letter layout of capitals so the spacing can be opened up beyond the font's own.
#include "lettering.h"

#include <algorithm>

#include "font_face.h"

namespace {

// Layout is measured at this fixed font size and then stretched, so the result does not depend on
// the box size. The caller's tracking is multiplied by it, so a tracking of 0.1 becomes 10 font
// units.
constexpr double kMeasureSize = 100.0;

struct LineExtent {
  // In cairo's y-down space, capTop is the most negative y_bearing: the top of the tallest letter,
  // above the baseline. baselineToBottom is the deepest point below the baseline.
  double inkLeft, inkRight, capTop, baselineToBottom;
};

// Walks the letters as they would be placed at the measuring size, one pen position after another.
LineExtent MeasureLine(cairo_t* cr, const char* text, double tracking) {
  // The ±1e9 sentinels let the first inked letter set both horizontal edges. Both vertical values
  // start at 0, so the measured height always spans the baseline. FitLettering divides by both
  // spans, so the text needs at least one inked letter.
  LineExtent extent{1e9, -1e9, 0.0, 0.0};
  double pen = 0.0;
  for (const char* p = text; *p != '\0'; ++p) {
    const char letter[2] = {*p, '\0'};
    cairo_text_extents_t ink;
    cairo_text_extents(cr, letter, &ink);
    // Letters without ink, such as spaces, still move the pen but do not widen the extent. Leading
    // and trailing spaces therefore shift where the ink starts without counting as ink width.
    if (ink.width > 0.0) {
      extent.inkLeft = std::min(extent.inkLeft, pen + ink.x_bearing);
      extent.inkRight = std::max(extent.inkRight, pen + ink.x_bearing + ink.width);
      extent.capTop = std::min(extent.capTop, ink.y_bearing);
      extent.baselineToBottom = std::max(extent.baselineToBottom, ink.y_bearing + ink.height);
    }
    // Each letter is measured alone, with no kerning between pairs. AddLetteringPath advances the
    // pen the same way, so the pen positions match.
    pen += ink.x_advance + tracking;
  }
  return extent;
}

}  // namespace

LetteringLayout FitLettering(cairo_t* cr, cairo_font_face_t* face, const char* text, const LetteringBox& box,
                             double tracking, double maxAspect) {
  // The save and restore keep the measuring font from replacing the caller's font on `cr`.
  cairo_save(cr);
  UseUnhintedFont(cr, face, kMeasureSize);
  LetteringLayout layout{};
  layout.fontSize = kMeasureSize;
  layout.tracking = tracking * kMeasureSize;
  const LineExtent extent = MeasureLine(cr, text, layout.tracking);
  cairo_restore(cr);
  const double inkHeight = extent.baselineToBottom - extent.capTop;
  // The ink height fills the box exactly. For example, capTop -70 and bottom 0 give 70 units, so a
  // box 140 tall gives scaleY 2.
  layout.scaleY = (box.bottom - box.top) / inkHeight;
  const double fitX = (box.right - box.left) / (extent.inkRight - extent.inkLeft);
  // The horizontal stretch is the smaller of the full box width and maxAspect times the vertical
  // stretch. With fitX 3, scaleY 2 and maxAspect 1.2, scaleX is 2.4 and the line is narrower than
  // the box.
  layout.scaleX = std::min(fitX, layout.scaleY * maxAspect);
  const double width = (extent.inkRight - extent.inkLeft) * layout.scaleX;
  // This centres the scaled ink in the box. When fitX wins, width equals the box width and left is
  // box.left.
  const double left = box.left + ((box.right - box.left) - width) / 2.0;
  // Pen position 0 sits left of the ink by the first letter's bearing plus any leading blank
  // advances, so that offset is scaled and subtracted.
  layout.originX = left - extent.inkLeft * layout.scaleX;
  // capTop is negative, so the baseline lands below box.top by the scaled cap height.
  layout.baselineY = box.top - extent.capTop * layout.scaleY;
  layout.inkLeft = left;
  layout.inkRight = left + width;
  return layout;
}

void AddLetteringPath(cairo_t* cr, cairo_font_face_t* face, const char* text, const LetteringLayout& layout) {
  cairo_save(cr);
  // The translate-then-scale order matches the arithmetic in FitLettering, so font units from
  // MeasureLine map to the box positions computed there.
  cairo_translate(cr, layout.originX, layout.baselineY);
  cairo_scale(cr, layout.scaleX, layout.scaleY);
  // The font is set after the scale at the measuring size, so the outlines have the measured
  // shapes and the layout's stretch applies to them.
  UseUnhintedFont(cr, face, layout.fontSize);
  double pen = 0.0;
  for (const char* p = text; *p != '\0'; ++p) {
    const char letter[2] = {*p, '\0'};
    cairo_text_extents_t ink;
    cairo_text_extents(cr, letter, &ink);
    cairo_move_to(cr, pen, 0.0);
    cairo_text_path(cr, letter);
    // layout.tracking is already in font units, multiplied by the measuring size in FitLettering.
    pen += ink.x_advance + layout.tracking;
  }
  // The restore leaves the path in place, because cairo's path is not part of the saved state. The
  // outlines stay on the path for the caller to fill.
  cairo_restore(cr);
}
