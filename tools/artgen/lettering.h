// lettering.h -- lays a line of capitals into a box: measured per letter, tracked, stretched to the box.
#pragma once

#include <cairo.h>

struct LetteringBox {
  double left, top, right, bottom;  // the capitals' ink fills top to bottom and at most left to right
};

struct LetteringLayout {
  double fontSize;            // size at which the letters are measured
  double scaleX, scaleY;      // stretch applied to that size
  double originX, baselineY;  // where the first letter starts, in box coordinates
  double tracking;            // extra advance after each letter, in font units before scaling
  double inkLeft, inkRight;   // horizontal extent of the ink once placed
};

// maxAspect limits how much wider than their natural shape the letters may be drawn (1 = natural).
LetteringLayout FitLettering(cairo_t* cr, cairo_font_face_t* face, const char* text, const LetteringBox& box,
                             double tracking, double maxAspect);

// Appends the letters' outlines to the current path (in the context's current user space).
void AddLetteringPath(cairo_t* cr, cairo_font_face_t* face, const char* text, const LetteringLayout& layout);
