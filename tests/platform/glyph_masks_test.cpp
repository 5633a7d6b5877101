// The headless backend's glyph masks (FreeType) against SDL_ttf's for the same embedded font and size, glyph by
// glyph: the recorder draws the overlay's font with them, and must draw the very pixels the window shows.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/fonts.h"
#include "platform/resources.h"

namespace {

// SDL_ttf's own mask of a glyph, as the SDL backend takes it: the shaded render's palette index is the coverage.
bool ReferenceMask(TTF_Font* font, int code, GlyphMask* mask) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics(font, Uint16(code), &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  SDL_Surface* surface =
      TTF_RenderGlyph_Shaded(font, Uint16(code), SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 255});
  if (surface == nullptr) return false;
  mask->width = surface->w;
  mask->height = surface->h;
  mask->baselineRow = TTF_FontAscent(font);
  mask->advance = advance;
  mask->coverage.assign(size_t(surface->w) * size_t(surface->h), 0);
  SDL_LockSurface(surface);
  for (int row = 0; row < surface->h; ++row)
    for (int column = 0; column < surface->w; ++column) {
      const unsigned char index = static_cast<const unsigned char*>(surface->pixels)[row * surface->pitch + column];
      mask->coverage[size_t(row) * size_t(surface->w) + size_t(column)] = surface->format->palette->colors[index].r;
    }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

struct FontCase {
  const char* name;  // the embedded font
  int pixels;
};

void PrintTo(const FontCase& font, std::ostream* out) { *out << font.name << " at " << font.pixels << " px"; }

class GlyphMasks : public testing::TestWithParam<FontCase> {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

TEST_P(GlyphMasks, EqualSdlTtfsForEveryPrintableCharacter) {
  const ResourceEntry* entry = FindNamedResource(resourceTypeFont, GetParam().name);
  ASSERT_NE(entry, nullptr);
  TTF_Font* reference = TTF_OpenFontRW(SDL_RWFromConstMem(entry->data, int(entry->size)), 1, GetParam().pixels);
  ASSERT_NE(reference, nullptr);
  PlatformFont* font = OpenEmbeddedFont(GetParam().name, GetParam().pixels);
  ASSERT_NE(font, nullptr);
  for (int code = 32; code < 127; ++code) {
    GlyphMask expected{}, rendered{};
    ASSERT_TRUE(ReferenceMask(reference, code, &expected)) << "code " << code;
    ASSERT_EQ(RenderGlyphMask(font, code, &rendered), 1) << "code " << code;
    char glyph[8];
    std::snprintf(glyph, sizeof glyph, "'%c'", code);
    EXPECT_EQ(rendered.width, expected.width) << glyph;
    EXPECT_EQ(rendered.height, expected.height) << glyph;
    EXPECT_EQ(rendered.baselineRow, expected.baselineRow) << glyph;
    EXPECT_EQ(rendered.advance, expected.advance) << glyph;
    EXPECT_EQ(rendered.coverage, expected.coverage) << glyph;
  }
  CloseFont(font);
  TTF_CloseFont(reference);
  EXPECT_EQ(CountOpenFonts(), 0);
}

// The overlay's font at its size, and the launcher's painted text at its size.
INSTANTIATE_TEST_SUITE_P(Fonts, GlyphMasks,
                         testing::Values(FontCase{"LiberationMono-Bold", 12}, FontCase{"LiberationSans-Bold", 14},
                                         FontCase{"LiberationMono-Bold", 30}),
                         [](const testing::TestParamInfo<FontCase>& font) {
                           std::string name = font.param.name;
                           std::erase(name, '-');
                           return name + std::to_string(font.param.pixels);
                         });

TEST(GlyphMasks, AMissingFontOrGlyphGivesNothing) {
  EXPECT_EQ(OpenEmbeddedFont("NoSuchFont", 12), nullptr);
  PlatformFont* font = OpenEmbeddedFont("LiberationMono-Bold", 12);
  ASSERT_NE(font, nullptr);
  GlyphMask mask{};
  EXPECT_EQ(RenderGlyphMask(font, 0x10FFFD, &mask), 0);  // a private-use code point the face has no glyph for
  EXPECT_EQ(RenderGlyphMask(nullptr, 'A', &mask), 0);
  CloseFont(font);
}

}  // namespace
