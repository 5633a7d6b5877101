// Lines with accented, Greek and Cyrillic letters drawn on real pixels: each place shows the strip cell the font
// names for its character, recognised among every inked cell of both strips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "scene/glyph_repertoire.h"
#include "scene/greeting.h"
#include "scene/scene_textures.h"
#include "scene/utf8_text.h"
#include "tests/support/gl_harness.h"

namespace {

constexpr int grid = 16;          // a glyph compared as 16 x 16 blocks of brightness
constexpr int glyphPixels = 64;   // drawn at scale 2 under a pixel-for-unit projection: 64 pixels square
constexpr int advancePixels = 70;
constexpr int lineBottom = 200;

using Pattern = std::vector<double>;

// Mean-free and of unit length, so that two patterns compare by their shapes alone.
Pattern Normalised(Pattern pattern) {
  double mean = 0, length = 0;
  for (double value : pattern) mean += value / double(pattern.size());
  for (double& value : pattern) {
    value -= mean;
    length += value * value;
  }
  for (double& value : pattern) value /= std::sqrt(length) + 1e-9;
  return pattern;
}

double Likeness(const Pattern& a, const Pattern& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

double Brightness(const unsigned char* bgr) { return bgr[0] + bgr[1] + bgr[2]; }

// The part of a strip's cell the font shows (s inset 0.001 each side, t from 0.11 to 0.89 of the cell), as blocks.
Pattern CellPattern(const DecodedBitmap& strip, GlyphPlace place) {
  const double texelsPerS = strip.width;
  const double cellLeft = place.cell % 64 * 32 + 0.001 * texelsPerS;
  const double cellWidth = 32 - 0.002 * texelsPerS;
  const double cellBottom = strip.height - 32 - place.cell / 64 * 32 + 0.11 * 32;  // rows stored bottom first
  const double cellHeight = 0.78 * 32;
  Pattern pattern;
  for (int gy = 0; gy < grid; ++gy)
    for (int gx = 0; gx < grid; ++gx) {
      double sum = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const int x = int(cellLeft + (gx + (sx + 0.5) / 4) * cellWidth / grid);
          const int y = int(cellBottom + (gy + (sy + 0.5) / 4) * cellHeight / grid);
          sum += Brightness(strip.bits + size_t(y) * strip.stride + size_t(x) * 3);
        }
      pattern.push_back(sum);
    }
  return Normalised(pattern);
}

Pattern DrawnPattern(const Frame& frame, int left) {
  Pattern pattern;
  const int block = glyphPixels / grid;
  for (int gy = 0; gy < grid; ++gy)
    for (int gx = 0; gx < grid; ++gx) {
      double sum = 0;
      for (int y = 0; y < block; ++y)
        for (int x = 0; x < block; ++x) {
          const Rgb p = frame.At(left + gx * block + x, lineBottom + gy * block + y);
          sum += p.r + p.g + p.b;
        }
      pattern.push_back(sum);
    }
  return Normalised(pattern);
}

class GlyphCells : public ::testing::Test {
 protected:
  void SetUp() override {
    UseEmbeddedResources();
    ASSERT_EQ(OpenGlHarness(&harness), 1);
    ASSERT_EQ(LoadSceneTextures(), 1);
    BuildGlyphFont();
    for (int strip = 0; strip < 2; ++strip)
      ASSERT_EQ(LoadBitmapResource(strip == 0 ? firstSceneBitmap + glyphStripSlot : extraStripBitmap, &strips[strip]),
                1);
  }
  void TearDown() override {
    DeleteGlyphFont();
    glDeleteTextures(sceneTextureCount, SceneTextures);
    CloseGlHarness(&harness);
  }
  GlHarness harness{};
  DecodedBitmap strips[2]{};
};

}  // namespace

TEST_F(GlyphCells, EachPlaceOfALineShowsTheCellOfItsCharacter) {
  // Every inked cell of both strips, each a candidate for every place.
  std::vector<GlyphPlace> cells;
  std::vector<Pattern> cellPatterns;
  for (int strip = 0; strip < 2; ++strip)
    for (int cell = 0; cell < (strip == 0 ? 64 : extraGlyphCount); ++cell) {
      const GlyphPlace place{strip, cell};
      if (strip == 0 && FindGlyph(char32_t(32 + cell)).strip != 0) continue;  // black in the stored strip
      if (strip == 0 && cell == 0) continue;                                  // the space
      cells.push_back(place);
      cellPatterns.push_back(CellPattern(strips[strip], place));
    }
  const struct {
    const char* name;
    std::u32string line;
    int left;  // the line's first place; the second line runs off the right edge, which the display lists draw
  } cases[] = {
      {"accents on A, in one draw", U"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u0100\u0102\u0104A", 20},
      {"letters of three alphabets and punctuation, by the display lists",
       U"\u0160\u0218\u015E\u015A\u0398\u0416\u042F!?\u00AB,", 80},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    std::string text;  // as UTF-8, as the greeting check writes a line
    for (char32_t code : entry.line) AppendUtf8(code, &text);
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    DrawGlyphText(float(entry.left), float(lineBottom), 0.0f, 1.9f, 1.0f, text.c_str());
    const Frame frame = ReadBackBuffer();
    for (size_t i = 0; i < entry.line.size(); ++i) {
      const int left = entry.left + int(i) * advancePixels;
      if (left + glyphPixels > 800) break;
      SCOPED_TRACE("place " + std::to_string(i));
      const GlyphPlace expected = FindGlyph(entry.line[i]);
      const Pattern drawn = DrawnPattern(frame, left);
      size_t best = 0;
      for (size_t c = 1; c < cells.size(); ++c)
        if (Likeness(drawn, cellPatterns[c]) > Likeness(drawn, cellPatterns[best])) best = c;
      EXPECT_EQ(cells[best].strip, expected.strip);
      EXPECT_EQ(cells[best].cell, expected.cell);
      EXPECT_GT(Likeness(drawn, cellPatterns[best]), 0.9);
    }
  }
}
