// draw_banner.cpp -- the 512 x 64 greeting banners: chrome capitals with a dark rim and glints, on black.
#include <algorithm>
#include <cmath>

#include "artwork.h"
#include "font_face.h"
#include "lettering.h"
#include "metal_shading.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 64;
constexpr int kSupersample = 4;
constexpr double kCapTop = 8.0;  // rows of the banner the capitals span
constexpr double kCapBottom = 55.0;
constexpr double kSideMargin = 12.0;
constexpr double kTracking = 0.06;  // extra space between letters, in cap heights
constexpr double kEmbolden = 1.2;   // pixels added round every stroke

MetalStyle ChromeStyle() {
  MetalStyle style;
  // A sky-over-desert horizon: the classic reading of polished chrome.
  style.environment = {
      {0.00, 30, 60, 150}, {0.22, 85, 140, 225}, {0.45, 230, 240, 255}, {0.50, 255, 255, 255},
      {0.515, 40, 30, 60}, {0.58, 100, 70, 72},  {0.80, 195, 160, 140}, {1.00, 255, 246, 230},
  };
  style.bevelWidth = 2.8 * kSupersample;
  style.bevelDepth = 1.2;
  style.reflectionShift = 0.5;
  style.specular = 0.9;
  style.shininess = 40.0;
  style.outlineWidth = 1.7 * kSupersample;
  style.outline = {0, 10, 12, 34};
  style.glowWidth = 4.0 * kSupersample;
  style.glow = {0, 60, 90, 170};
  style.letterTop = kCapTop * kSupersample;
  style.letterBottom = kCapBottom * kSupersample;
  return style;
}

// A four-pointed twinkle, the way light catches a polished corner.
void DrawGlint(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, size * 0.45);
  cairo_pattern_add_color_stop_rgba(halo, 0.0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(halo, 1.0, 0.7, 0.8, 1, 0.0);
  cairo_set_source(cr, halo);
  cairo_arc(cr, 0, 0, size * 0.45, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  for (int arm = 0; arm < 4; ++arm) {
    const double length = (arm % 2 == 0) ? size : size * 0.75;
    cairo_save(cr);
    cairo_rotate(cr, arm * M_PI / 2);
    cairo_pattern_t* ray = cairo_pattern_create_linear(0, 0, length, 0);
    cairo_pattern_add_color_stop_rgba(ray, 0.0, 1, 1, 1, 1.0);
    cairo_pattern_add_color_stop_rgba(ray, 1.0, 0.8, 0.9, 1, 0.0);
    cairo_set_source(cr, ray);
    cairo_move_to(cr, 0, -size * 0.09);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, 0, size * 0.09);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(ray);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace

Picture DrawChromeBanner(const char* text) {
  cairo_font_face_t* face = LoadFontFace(kSansBoldFont);
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth * kSupersample, kHeight * kSupersample);
  cairo_t* cr = cairo_create(canvas);
  cairo_scale(cr, kSupersample, kSupersample);
  LetteringBox box{kSideMargin, kCapTop, kWidth - kSideMargin, kCapBottom};
  const LetteringLayout layout = FitLettering(cr, face, text, box, kTracking, 1.0);
  AddLetteringPath(cr, face, text, layout);
  Picture banner = ShadeLetteringPath(cr, canvas, kEmbolden, ChromeStyle(), kSupersample);

  // Glints on the first and last letters' upper corners, and one in the middle.
  cairo_surface_t* finished = CanvasFromPicture(banner);
  cr = cairo_create(finished);
  const double left = layout.inkLeft;
  const double right = layout.inkRight;
  // Sizes keep every ray inside the picture.
  DrawGlint(cr, left + 4.0, kCapTop + 3.0, 9.0);
  DrawGlint(cr, left + (right - left) * 0.56, kCapTop + 2.0, 7.5);
  DrawGlint(cr, right - 5.0, kCapBottom - 6.0, 8.0);
  cairo_destroy(cr);
  banner = PictureFromCanvas(finished);
  cairo_surface_destroy(finished);
  return banner;
}
