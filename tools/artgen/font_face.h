// font_face.h -- opens the installed Liberation TrueType files as cairo font faces, independent of fontconfig.
#pragma once

#include <cairo.h>

// Loaded straight from the file so the glyph outlines never depend on the machine's font configuration.
// Returns null (after printing why) when the file cannot be opened. The face lives until the process ends.
cairo_font_face_t* LoadFontFace(const char* fileName);

// Outline-exact text: no hinting, so shapes scale smoothly and come out the same on every machine.
void UseUnhintedFont(cairo_t* cr, cairo_font_face_t* face, double size);

constexpr const char* kSansBoldFont = "LiberationSans-Bold.ttf";
constexpr const char* kSerifBoldFont = "LiberationSerif-Bold.ttf";
constexpr const char* kSansRegularFont = "LiberationSans-Regular.ttf";
