// font_face.cpp -- FreeType-backed cairo font faces for the lettering pictures.
#include "font_face.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

namespace {

// Opens Liberation font files as cairo font faces through FreeType and sets a context up for
// hint-free text. LoadFontFace joins the file name to a fixed folder and opens it with one
// FreeType library shared across calls. It then wraps the face for cairo, returning null after a
// message on any failure. UseUnhintedFont then puts that face and size on a context with hinting
// off and grey antialiasing.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/liberation2/";

FT_Library OpenFreeType() {
  // Started on the first call and kept; a failed start leaves it null, so the next call tries
  // again.
  static FT_Library library = nullptr;
  if (library == nullptr && FT_Init_FreeType(&library) != 0) {
    library = nullptr;
  }
  return library;
}

}  // namespace

cairo_font_face_t* LoadFontFace(const char* fileName) {
  FT_Library library = OpenFreeType();
  if (library == nullptr) {
    std::fprintf(stderr, "artgen: FreeType failed to start\n");
    return nullptr;
  }
  const std::string path = std::string(kFontFolder) + fileName;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "artgen: cannot open font %s (Debian package fonts-liberation2)\n", path.c_str());
    return nullptr;
  }
  // FT_LOAD_NO_HINTING matches the hint-free font options that UseUnhintedFont sets.
  return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

void UseUnhintedFont(cairo_t* cr, cairo_font_face_t* face, double size) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}
