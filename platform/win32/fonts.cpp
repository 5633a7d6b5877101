// TrueType fonts carried as resources, on GDI: the registered face chosen with CreateFontA, glyphs rendered with
// GetGlyphOutlineA into coverage masks the size of the glyph's cell.
#include "platform/fonts.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/resources.h"
#include "platform/win32/font_registry.h"
#include "platform/win32/fonts_internal.h"

struct PlatformFont {
  HFONT font;
  HDC dc;  // a memory context holding the font, to measure and render in
  TEXTMETRICA metrics;
};

namespace {

int openFonts = 0;
const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
constexpr int grayLevels = 64;  // GGO_GRAY8_BITMAP gives coverage from 0 to 64

// A font resource is named as its file, family and style apart ("LiberationMono-Bold"); GDI knows the family by
// its face name, the words spaced ("Liberation Mono").
std::string FaceName(const char* name) {
  std::string face;
  for (const char* c = name; *c != '\0' && *c != '-'; ++c) {
    if (c != name && std::isupper(static_cast<unsigned char>(*c)) && !std::isupper(static_cast<unsigned char>(c[-1])))
      face += ' ';
    face += *c;
  }
  return face;
}

bool HasStyle(const char* name, const char* style) {
  const char* dash = std::strchr(name, '-');
  return dash != nullptr && std::strstr(dash + 1, style) != nullptr;
}

}  // namespace

HFONT FontHandle(const PlatformFont* font) { return font->font; }

PlatformFont* OpenEmbeddedFont(const char* name, int pixelHeight) {
  if (name == nullptr || FindNamedResource(resourceTypeFont, name) == nullptr) return nullptr;
  RegisterEmbeddedFonts();
  const std::string face = FaceName(name);
  // A negative height asks for the em height, in pixels here.
  HFONT font = CreateFontA(-pixelHeight, 0, 0, 0, HasStyle(name, "Bold") ? FW_BOLD : FW_NORMAL,
                           HasStyle(name, "Italic") ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face.c_str());
  HDC dc = CreateCompatibleDC(nullptr);
  auto* opened = new PlatformFont{font, dc, {}};
  char chosen[LF_FACESIZE] = {};
  SelectObject(dc, font);
  // GDI substitutes another face for one it does not have: that is a missing font here.
  if (font == nullptr || dc == nullptr || GetTextFaceA(dc, sizeof chosen, chosen) == 0 || face != chosen ||
      !GetTextMetricsA(dc, &opened->metrics)) {
    if (dc != nullptr) DeleteDC(dc);
    if (font != nullptr) DeleteObject(font);
    delete opened;
    return nullptr;
  }
  ++openFonts;
  return opened;
}

void CloseFont(PlatformFont* font) {
  if (font == nullptr) return;
  DeleteDC(font->dc);
  DeleteObject(font->font);
  delete font;
  --openFonts;
}

int CountOpenFonts() { return openFonts; }

int RenderGlyphMask(PlatformFont* font, int code, GlyphMask* mask) {
  if (font == nullptr || code < 0 || code > 255) return 0;
  WORD glyphIndex = 0;
  const char character = char(code);
  if (GetGlyphIndicesA(font->dc, &character, 1, &glyphIndex, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR ||
      glyphIndex == 0xFFFF)
    return 0;
  GLYPHMETRICS metrics{};
  const DWORD bytes = GetGlyphOutlineA(font->dc, UINT(code), GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &identity);
  if (bytes == GDI_ERROR) return 0;
  std::string pixels(bytes, '\0');
  if (bytes > 0 &&
      GetGlyphOutlineA(font->dc, UINT(code), GGO_GRAY8_BITMAP, &metrics, bytes, pixels.data(), &identity) == GDI_ERROR)
    return 0;
  // The mask is the glyph's whole cell, one line of the font high and an advance wide, as the glyph is set in a
  // line; the drawn box sits at its origin inside it. A glyph with no pixels (the space) is an empty cell.
  const int ascent = font->metrics.tmAscent;
  const int boxLeft = metrics.gmptGlyphOrigin.x > 0 ? metrics.gmptGlyphOrigin.x : 0;
  const int boxTop = ascent - metrics.gmptGlyphOrigin.y;
  const int boxWidth = bytes > 0 ? int(metrics.gmBlackBoxX) : 0;
  const int boxHeight = bytes > 0 ? int(metrics.gmBlackBoxY) : 0;
  mask->width = std::max<int>(metrics.gmCellIncX, boxLeft + boxWidth);
  mask->height = font->metrics.tmHeight;
  mask->baselineRow = ascent;
  mask->advance = metrics.gmCellIncX;
  mask->coverage.assign(size_t(mask->width) * size_t(mask->height), 0);
  const int sourceStride = (boxWidth + 3) / 4 * 4;  // rows are padded to whole double words
  for (int row = 0; row < boxHeight; ++row) {
    const int y = boxTop + row;
    if (y < 0 || y >= mask->height) continue;
    for (int column = 0; column < boxWidth; ++column) {
      const int level = static_cast<unsigned char>(pixels[size_t(row) * size_t(sourceStride) + size_t(column)]);
      mask->coverage[size_t(y) * size_t(mask->width) + size_t(boxLeft + column)] =
          static_cast<unsigned char>(level >= grayLevels ? 255 : level * 255 / grayLevels);
    }
  }
  return 1;
}
