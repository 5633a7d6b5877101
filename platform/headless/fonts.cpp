// TrueType fonts carried as resources, rendered glyph by glyph with FreeType: the masks SDL_ttf renders for the
// same font and size, pixel for pixel (tests/platform/glyph_masks_test.cpp holds the two side by side).
#include "platform/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/resources.h"

struct PlatformFont {
  FT_Library library;
  FT_Face face;
  int ascent;  // whole pixels above the baseline
  int height;  // whole pixels of a line
};

namespace {

int openFonts = 0;

// 26.6 fixed point rounded up to whole pixels.
int CeilPixels(FT_Long value) { return int((value + 63) & -64) / 64; }

}  // namespace

PlatformFont* OpenEmbeddedFont(const char* name, int pixelHeight) {
  const ResourceEntry* entry = FindNamedResource(resourceTypeFont, name);
  if (entry == nullptr) return nullptr;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face face = nullptr;
  // At 72 dots per inch (FreeType's default) a point is a pixel, so the point size is the em height in pixels.
  if (FT_New_Memory_Face(library, entry->data, FT_Long(entry->size), 0, &face) != 0 ||
      !FT_IS_SCALABLE(face) || FT_Set_Char_Size(face, 0, FT_F26Dot6(pixelHeight) * 64, 0, 0) != 0) {
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return nullptr;
  }
  const FT_Fixed scale = face->size->metrics.y_scale;
  auto* font = new PlatformFont{library, face, CeilPixels(FT_MulFix(face->ascender, scale)),
                                CeilPixels(FT_MulFix(face->ascender - face->descender, scale))};
  ++openFonts;
  return font;
}

void CloseFont(PlatformFont* font) {
  if (font == nullptr) return;
  FT_Done_Face(font->face);
  FT_Done_FreeType(font->library);
  delete font;
  --openFonts;
}

int CountOpenFonts() { return openFonts; }

int RenderGlyphMask(PlatformFont* font, int code, GlyphMask* mask) {
  if (font == nullptr || code <= 0) return 0;
  const FT_UInt index = FT_Get_Char_Index(font->face, FT_ULong(code));
  if (index == 0) return 0;
  if (FT_Load_Glyph(font->face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0 ||
      FT_Render_Glyph(font->face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return 0;
  const FT_GlyphSlot glyph = font->face->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  // The mask is one line of the font high and spans the pen's advance, grown where the glyph reaches past
  // either; the glyph sits on the baseline `ascent` rows below the top.
  const int advance = int(glyph->advance.x >> 6);
  const int left = std::min(0, glyph->bitmap_left);
  const int right = std::max(advance, glyph->bitmap_left + int(bitmap.width));
  const int glyphTop = font->ascent - glyph->bitmap_top;
  const int top = std::min(0, glyphTop);
  const int bottom = std::max(font->height, glyphTop + int(bitmap.rows));
  mask->width = right - left;
  mask->height = bottom - top;
  mask->baselineRow = font->ascent;
  mask->advance = advance;
  mask->coverage.assign(size_t(mask->width) * size_t(mask->height), 0);
  for (unsigned row = 0; row < bitmap.rows; ++row)
    for (unsigned column = 0; column < bitmap.width; ++column)
      mask->coverage[size_t(glyphTop - top + int(row)) * size_t(mask->width) +
                     size_t(glyph->bitmap_left - left + int(column))] = bitmap.buffer[int(row) * bitmap.pitch + int(column)];
  return 1;
}
