// What the glyph font draws: the stored strip's cells, the second strip's cells, and letters drawn as another's.
#pragma once

#include "scene/drawable_characters.h"

// The second strip, bitmap 125: 2048 x 128 texels, four rows of 64 cells of 32 x 32 from the top, in the order of
// extraGlyphCharacters. The stored strip (bitmap 122) keeps its 64 cells as they always were; these glyphs are drawn
// in its style. Which character is drawn where is written once, in scene/drawable_characters.txt.
inline constexpr int extraGlyphCount = int(sizeof extraGlyphCharacters / sizeof extraGlyphCharacters[0]) - 1;
inline constexpr int extraStripWidth = 2048;
inline constexpr int extraStripHeight = 128;
inline constexpr int extraStripColumns = 64;
inline constexpr int extraStripRows = 4;
inline constexpr int extraStripBitmap = 125;
static_assert(extraGlyphCount <= extraStripColumns * extraStripRows);

// Where a character's glyph lives: strip 0 is the stored strip (cell = code - 32), strip 1 the second one.
struct GlyphPlace {
  int strip;  // -1: the font has no glyph for it
  int cell;
};

// The glyph a capital (or digit, space, punctuation) is drawn with. The space has a cell, a black one.
GlyphPlace FindGlyph(char32_t code);

// Said after every character the check refuses.
inline constexpr const char* drawnRepertoire =
    "it draws the capitals of the Latin, Greek and Cyrillic alphabets (small letters are shown as capitals), the "
    "digits 0 to 9, the space and " WG_DRAWN_MARKS;
