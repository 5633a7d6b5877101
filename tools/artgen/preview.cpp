// preview.cpp -- writes the contact sheet, composites of whole frames, a turn of the box and the labelled skin.
#include "preview.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>

#include "font_face.h"
#include "preview_frame.h"

namespace {

// Both lines are 35 characters long; the spaces are part of the text that gets laid out.
constexpr const char* kLineOne = "   I WISH YOU A MERRY CHRISTMAS    ";
constexpr const char* kLineTwo = "AND ALL THE BEST IN THE NEW YEAR...";

// Places a picture on the sheet, magnified without smoothing so every texel can be judged.
void PlacePicture(cairo_t* cr, const Picture& picture, double x, double y, double scaleX, double scaleY) {
  // Each call makes a temporary surface from the picture and destroys it after painting.
  cairo_surface_t* image = CanvasFromPicture(picture);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scaleX, scaleY);
  cairo_set_source_surface(cr, image, 0, 0);
  // Nearest filtering keeps each texel a sharp block at the 2× and 1.5× magnifications.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void Caption(cairo_t* cr, cairo_font_face_t* face, double x, double y, const char* text) {
  UseUnhintedFont(cr, face, 14.0);
  cairo_set_source_rgb(cr, 0.85, 0.87, 0.92);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

void Checkerboard(cairo_t* cr, double x, double y, double width, double height) {
  // The pattern uses 8-pixel squares in two greys, alternating by i+j. The last row and column can
  // overhang the given size. Transparent parts of the pictures placed on it show the pattern
  // through.
  for (int j = 0; j * 8 < height; ++j) {
    for (int i = 0; i * 8 < width; ++i) {
      const double level = ((i + j) % 2 == 0) ? 0.75 : 0.6;
      cairo_set_source_rgb(cr, level, level, level);
      cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
      cairo_fill(cr);
    }
  }
}

Picture DrawContactSheet(const ArtworkSet& art) {
  // The sheet size and every position below are fixed sheet pixels, placed by hand.
  const int width = 1640;
  const int height = 1650;
  cairo_surface_t* sheet = CreateCanvas(width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.20);
  cairo_paint(cr);
  cairo_font_face_t* face = LoadFontFace(kSansRegularFont);

  Caption(cr, face, 20, 24, "100 launcher skin (x2)");
  PlacePicture(cr, art.skin, 20, 34, 2, 2);
  Caption(cr, face, 650, 24, "101 icons (x2)");
  Checkerboard(cr, 650, 34, 128, 128);
  PlacePicture(cr, art.icon64, 650, 34, 2, 2);
  Checkerboard(cr, 790, 34, 64, 64);
  PlacePicture(cr, art.icon32, 790, 34, 2, 2);
  // The dark panel shows the same icons against a dark background as well as on the checkerboard.
  cairo_set_source_rgb(cr, 0.1, 0.12, 0.2);
  cairo_rectangle(cr, 650, 180, 230, 140);
  cairo_fill(cr);
  PlacePicture(cr, art.icon64, 660, 190, 2, 2);
  PlacePicture(cr, art.icon32, 800, 190, 2, 2);
  Caption(cr, face, 920, 24, "115 glow (x2)");
  PlacePicture(cr, art.glow, 920, 34, 2, 2);
  Caption(cr, face, 1070, 24, "123 star (x2)");
  PlacePicture(cr, art.star, 1070, 34, 2, 2);
  Caption(cr, face, 1220, 24, "121 billboard (x2)");
  PlacePicture(cr, art.santa, 1220, 34, 2, 2);

  Caption(cr, face, 20, 370, "120 banner (x1.5)");
  PlacePicture(cr, art.banner, 20, 380, 1.5, 1.5);
  Caption(cr, face, 820, 370, "124 late-season banner (x1.5)");
  PlacePicture(cr, art.lateBanner, 820, 380, 1.5, 1.5);

  Caption(cr, face, 20, 505, "122 glyph strip, cells 0-31 and 32-63 (x1.5), cell borders marked");
  // Each half is 1024 pixels, 32 cells of 32 pixels each. At 1.5× a cell spans 48 sheet pixels,
  // hence the tick spacing. 33 ticks mark both edges of every cell.
  const Picture firstHalf = CropPicture(art.glyphStrip, 0, 0, 1024, 32);
  const Picture secondHalf = CropPicture(art.glyphStrip, 1024, 0, 1024, 32);
  PlacePicture(cr, firstHalf, 20, 515, 1.5, 1.5);
  PlacePicture(cr, secondHalf, 20, 570, 1.5, 1.5);
  cairo_set_source_rgba(cr, 0.3, 0.5, 0.9, 0.6);
  for (int cell = 0; cell <= 32; ++cell) {
    cairo_rectangle(cr, 20 + cell * 48 - 0.5, 511, 1, 4);
    cairo_rectangle(cr, 20 + cell * 48 - 0.5, 566, 1, 4);
  }
  // All ticks go on one path and are filled together in one call.
  cairo_fill(cr);

  Caption(cr, face, 20, 640, "116 ahead, 117 behind, 118 right, 119 left: the files as stored (x1)");
  PlacePicture(cr, art.wallAhead, 20, 650, 1, 1);
  PlacePicture(cr, art.wallBehind, 290, 650, 1, 1);
  PlacePicture(cr, art.wallRight, 560, 650, 1, 1);
  PlacePicture(cr, art.wallLeft, 830, 650, 1, 1);
  Caption(cr, face, 20, 935, "the panorama as drawn, widened 1.5x as the band shows it (cut points marked)");
  // The panorama is widened only horizontally. Ticks every 384 sheet pixels are every 256 source
  // pixels at 1.5×, and five ticks bound four pieces.
  PlacePicture(cr, art.landscape, 20, 945, 1.5, 1);
  cairo_set_source_rgb(cr, 1.0, 0.3, 0.3);
  for (int cut = 0; cut <= 4; ++cut) {
    cairo_rectangle(cr, 20 + cut * 384 - 1, 941, 2, 4);
  }
  cairo_fill(cr);
  Caption(cr, face, 20, 1225, "band at angle 0 (first frame) and 45 (box corner on the view axis)");
  PlacePicture(cr, RenderPanoramaBand(art, 0.0), 20, 1235, 1, 1);
  PlacePicture(cr, RenderPanoramaBand(art, 45.0), 830, 1235, 1, 1);
  // The context is destroyed before the surface is read back, so all drawing is finished.
  cairo_destroy(cr);
  Picture picture = PictureFromCanvas(sheet);
  cairo_surface_destroy(sheet);
  return picture;
}

// The skin with labels at their fixed places, in a stand-in for the system's default font.
Picture DrawLabelledSkin(const ArtworkSet& art, bool runHover) {
  // Drawing starts from the skin's own pixels; the labels are painted over them.
  cairo_surface_t* canvas = CanvasFromPicture(art.skin);
  cairo_t* cr = cairo_create(canvas);
  cairo_font_face_t* face = LoadFontFace(kSansBoldFont);
  UseUnhintedFont(cr, face, 13.0);
  struct Label {
    const char* text;
    double x, y;
    bool red;
  };
  const Label labels[] = {{"Demo Setup", 110, 2, false}, {"Video Mode", 110, 33, false}, {"800x600x32", 110, 65, true},
                          {"Windowed", 113, 85, false},  {"Run", 67, 120, runHover},     {"Exit", 209, 120, false}};
  for (const Label& label : labels) {
    if (label.red) {
      cairo_set_source_rgb(cr, 1, 0, 0);
    } else {
      cairo_set_source_rgb(cr, 100 / 255.0, 100 / 255.0, 100 / 255.0);
    }
    cairo_move_to(cr, label.x, label.y + 12.0);
    cairo_show_text(cr, label.text);
  }
  cairo_destroy(cr);
  Picture picture = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return picture;
}

Picture DrawTurn(const ArtworkSet& art) {
  cairo_surface_t* sheet = CreateCanvas(1600, 800);
  cairo_t* cr = cairo_create(sheet);
  // The top two rows show angles 22.5, 67.5 … 337.5, halfway between the bottom two rows'
  // multiples of 45. Each band is halved and placed in a 400×200 cell, four cells to a row.
  for (int i = 0; i < 8; ++i) {
    const Picture band = RenderPanoramaBand(art, i * 45.0 + 22.5);
    PlacePicture(cr, ShrinkPicture(band, 2), (i % 4) * 400, (i / 4) * 200, 1, 1);
    PlacePicture(cr, ShrinkPicture(RenderPanoramaBand(art, i * 45.0), 2), (i % 4) * 400, 400 + (i / 4) * 200, 1, 1);
  }
  cairo_destroy(cr);
  Picture picture = PictureFromCanvas(sheet);
  cairo_surface_destroy(sheet);
  return picture;
}

}  // namespace

// The bitwise AND lets every preview still be attempted after a failure. ok ends at 0 if any
// WritePng returned 0.
int WritePreviews(const std::string& folder, const ArtworkSet& art) {
  int ok = 1;
  ok &= WritePng(folder + "/contact-sheet.png", DrawContactSheet(art));
  ok &= WritePng(folder + "/frame-angle-0.png", RenderPreviewFrame(art, 0.0, kLineOne, 3.0));
  ok &= WritePng(folder + "/frame-angle-130.png", RenderPreviewFrame(art, 130.0, kLineTwo, 12.0));
  ok &= WritePng(folder + "/panorama-turn.png", DrawTurn(art));
  ok &= WritePng(folder + "/skin-labelled.png", DrawLabelledSkin(art, true));
  ok &= WritePng(folder + "/landscape.png", art.landscape);
  ok &= WritePng(folder + "/banner.png", art.banner);
  ok &= WritePng(folder + "/santa.png", art.santa);
  if (!ok) {
    std::fprintf(stderr, "artgen: previews not all written\n");
  }
  return ok;
}
