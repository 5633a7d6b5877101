// draw_glyph_strip.cpp -- the glyph strips: golden block capitals, one per 32 x 32 cell. The stored strip holds
// the codes 32 to 95; the second strip, in the same style, the accented, Greek and Cyrillic capitals and the
// punctuation the stored one has no drawings for.
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "scene/glyph_repertoire.h"
#include "scene/utf8_text.h"

#include "artwork.h"
#include "font_face.h"
#include "lettering.h"
#include "metal_shading.h"

namespace {

constexpr int kCell = 32;
constexpr int kCellCount = 64;
constexpr int kFirstCode = 32;
constexpr int kSupersample = 4;

// The font shows only t = 0.11 to 0.89 of a cell and insets s by about two texels each side, so the
// letters fill that window; rows 2 and 29 (from either edge) are the outermost the ink may touch.
constexpr double kCapTop = 4.2;
constexpr double kCapBottom = 27.8;
constexpr double kInkLeft = 4.0;
constexpr double kInkRight = 28.0;
constexpr double kEmbolden = 1.0;
constexpr int kFirstInkRow = 2;
constexpr int kLastInkRow = 29;
constexpr int kFirstInkColumn = 1;
constexpr int kLastInkColumn = 30;
// On screen a cell's visible 28 x 25 texels become a square, so texels look narrower than tall;
// widening the letters by this much gives them their natural proportions on screen.
constexpr double kScreenAspect = 28.0 / 25.0;

MetalStyle GoldStyle() {
  MetalStyle style;
  style.environment = {
      {0.00, 255, 252, 215}, {0.30, 255, 222, 110}, {0.48, 235, 165, 40}, {0.52, 170, 95, 20},
      {0.62, 225, 150, 40},  {0.85, 255, 205, 90},  {1.00, 200, 120, 30},
  };
  style.bevelWidth = 1.4 * kSupersample;
  style.bevelDepth = 1.1;
  style.reflectionShift = 0.35;
  style.specular = 0.6;
  style.shininess = 25.0;
  style.outlineWidth = 0.0;
  style.outline = {0, 0, 0, 0};
  style.glowWidth = 0.0;
  style.glow = {0, 0, 0, 0};
  style.letterTop = kCapTop * kSupersample;
  style.letterBottom = kCapBottom * kSupersample;
  return style;
}

// The capitals' layout in a cell (every glyph shares their height and stretch), and the ink of `text` at that size.
struct CellGlyph {
  LetteringLayout layout;
  cairo_text_extents_t ink;
};

CellGlyph MeasureInCell(cairo_t* cr, cairo_font_face_t* face, const char* text, int cell) {
  const double left = cell * kCell;
  LetteringBox box{left + kInkLeft, kCapTop, left + kInkRight, kCapBottom};
  CellGlyph glyph{FitLettering(cr, face, "H", box, 0.0, kScreenAspect), {}};
  cairo_save(cr);
  UseUnhintedFont(cr, face, glyph.layout.fontSize);
  cairo_text_extents(cr, text, &glyph.ink);
  cairo_restore(cr);
  return glyph;
}

void AddGlyphPath(cairo_t* cr, cairo_font_face_t* face, char character, int cell) {
  const char text[2] = {character, '\0'};
  const double left = cell * kCell;
  // The full stop, colon and hyphen keep their own place on the baseline, and each glyph is centred in its cell.
  CellGlyph glyph = MeasureInCell(cr, face, text, cell);
  LetteringLayout& layout = glyph.layout;
  const cairo_text_extents_t& ink = glyph.ink;
  double scaleX = layout.scaleX;
  if (ink.width * scaleX > kInkRight - kInkLeft) {
    scaleX = (kInkRight - kInkLeft) / ink.width;
  }
  // A tail below the baseline (Q) would be cut off by the cell's window: shrink that glyph to fit instead.
  const double inkBottom = layout.baselineY + (ink.y_bearing + ink.height) * layout.scaleY;
  if (inkBottom > kCapBottom + 0.5) {
    layout.scaleY = (kCapBottom - kCapTop) / ink.height;
    layout.baselineY = kCapTop - ink.y_bearing * layout.scaleY;
  }
  const double centre = left + kCell / 2.0;
  layout.scaleX = scaleX;
  layout.originX = centre - (ink.x_bearing + ink.width / 2.0) * scaleX;
  AddLetteringPath(cr, face, text, layout);
}

// The second strip's glyphs are placed as the stored ones, but any that reach beyond the cell's visible window (an
// accent over a capital, a cedilla or comma under it, brackets) are moved into it, or squeezed to its height when
// they are taller than that; their width and stroke stay those of every other glyph.
constexpr double kWindowTop = 3.7;
constexpr double kWindowBottom = 28.3;

void AddFittedGlyphPath(cairo_t* cr, cairo_font_face_t* face, char32_t character, int cell) {
  std::string text;
  AppendUtf8(character, &text);
  const double left = cell * kCell;
  CellGlyph glyph = MeasureInCell(cr, face, text.c_str(), cell);
  LetteringLayout& layout = glyph.layout;
  const cairo_text_extents_t& ink = glyph.ink;
  if (ink.width * layout.scaleX > kInkRight - kInkLeft) layout.scaleX = (kInkRight - kInkLeft) / ink.width;
  const double window = kWindowBottom - kWindowTop;
  if (ink.height * layout.scaleY > window) layout.scaleY = window / ink.height;
  const double inkTop = layout.baselineY + ink.y_bearing * layout.scaleY;
  const double inkBottom = inkTop + ink.height * layout.scaleY;
  if (inkTop < kWindowTop) layout.baselineY += kWindowTop - inkTop;
  if (inkBottom > kWindowBottom) layout.baselineY -= inkBottom - kWindowBottom;
  layout.originX = left + kCell / 2.0 - (ink.x_bearing + ink.width / 2.0) * layout.scaleX;
  // As AddLetteringPath places a letter, but for the whole character: it may take more than one byte of UTF-8.
  cairo_save(cr);
  cairo_translate(cr, layout.originX, layout.baselineY);
  cairo_scale(cr, layout.scaleX, layout.scaleY);
  UseUnhintedFont(cr, face, layout.fontSize);
  cairo_move_to(cr, 0.0, 0.0);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
}

// One row of 64 cells drawn and shaded as the stored strip is; `characters` holds up to 64 of them.
// One row of cells: `addPaths` makes the glyphs' paths, which are filled, emboldened and shaded in gold. Anything
// outside a cell's ink window, or in a cell `drawn` says holds no glyph, is forced to exact black: the strip is
// added onto the frame.
Picture DrawGoldRow(cairo_font_face_t* face, const std::function<void(cairo_t*, cairo_font_face_t*)>& addPaths,
                    const std::function<bool(int cell)>& drawn) {
  const int width = kCell * kCellCount;
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_A8, width * kSupersample, kCell * kSupersample);
  cairo_t* cr = cairo_create(canvas);
  cairo_scale(cr, kSupersample, kSupersample);
  addPaths(cr, face);
  Picture row = ShadeLetteringPath(cr, canvas, kEmbolden, GoldStyle(), kSupersample);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < width; ++x) {
      const int column = x % kCell;
      const bool inWindow =
          y >= kFirstInkRow && y <= kLastInkRow && column >= kFirstInkColumn && column <= kLastInkColumn;
      if (!inWindow || !drawn(x / kCell)) {
        unsigned char* pixel = PixelAt(row, x, y);
        pixel[0] = pixel[1] = pixel[2] = 0;
      }
    }
  }
  return row;
}

Picture DrawExtraStripRow(cairo_font_face_t* face, std::u32string_view characters) {
  return DrawGoldRow(
      face,
      [characters](cairo_t* cr, cairo_font_face_t* font) {
        for (size_t cell = 0; cell < characters.size(); ++cell)
          AddFittedGlyphPath(cr, font, characters[cell], int(cell));
      },
      [characters](int cell) { return size_t(cell) < characters.size(); });
}

}  // namespace

Picture DrawExtraGlyphStrip() {
  cairo_font_face_t* face = LoadFontFace(kSansBoldFont);
  Picture strip = MakePicture(extraStripWidth, extraStripHeight);
  const std::u32string_view characters(extraGlyphCharacters, size_t(extraGlyphCount));
  for (int row = 0; row < extraStripRows; ++row) {
    const size_t first = size_t(row * extraStripColumns);
    const Picture drawn = DrawExtraStripRow(
        face, first < characters.size() ? characters.substr(first, size_t(extraStripColumns)) : std::u32string_view());
    for (int y = 0; y < kCell; ++y)
      std::memcpy(PixelAt(strip, 0, row * kCell + y), PixelAt(drawn, 0, y), size_t(extraStripWidth) * 4);
  }
  return strip;
}

Picture DrawGlyphStrip() {
  return DrawGoldRow(
      LoadFontFace(kSansBoldFont),
      [](cairo_t* cr, cairo_font_face_t* face) {
        // The stored strip's characters are all ASCII: each is its own one-byte text.
        for (const char32_t* p = storedGlyphCharacters; *p != U'\0'; ++p)
          AddGlyphPath(cr, face, char(*p), int(*p) - kFirstCode);
      },
      [](int cell) {
        const std::u32string_view drawn(storedGlyphCharacters);
        return drawn.find(char32_t(kFirstCode + cell)) != std::u32string_view::npos;
      });
}
