// What the glyph font draws: the stored strip's cells, the second strip's cells, and letters drawn as another's.
#pragma once

// The second strip, bitmap 125: 2048 x 128 texels, four rows of 64 cells of 32 x 32 from the top, in this order.
// The stored strip (bitmap 122) keeps its 64 cells as they always were; these glyphs are drawn in its style.
inline constexpr char32_t extraGlyphCharacters[] =
    U"!?,'\"&()/+=%#@;\u00AB\u00BB"
    U"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00C6\u00C7\u00C8\u00C9\u00CA\u00CB\u00CC\u00CD\u00CE\u00CF"
    U"\u00D0\u00D1\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8\u00D9\u00DA\u00DB\u00DC\u00DD\u00DE"
    U"\u0100\u0102\u0104\u0106\u0108\u010A\u010C\u010E\u0112\u0114\u0116\u0118\u011A\u011C\u011E\u0120"
    U"\u0122\u0124\u0126\u0128\u012A\u012C\u012E\u0130\u0132\u0134\u0136\u0139\u013B\u013D\u013F\u0141"
    U"\u0143\u0145\u0147\u014A\u014C\u014E\u0150\u0152\u0154\u0156\u0158\u015A\u015C\u015E\u0160\u0162"
    U"\u0164\u0166\u0168\u016A\u016C\u016E\u0170\u0172\u0174\u0176\u0178\u0179\u017B\u017D\u0218\u021A"
    U"\u0393\u0394\u0398\u039B\u039E\u03A0\u03A3\u03A6\u03A8\u03A9\u0386\u0388\u0389\u038A\u038C\u038E\u038F"
    U"\u0411\u0414\u0416\u0417\u0418\u0419\u041B\u0423\u0424\u0426\u0427\u0428\u0429\u042A\u042B\u042C"
    U"\u042D\u042E\u042F\u0402\u0403\u0404\u0409\u040A\u040B\u040C\u040D\u040E\u040F\u0490";
inline constexpr int extraGlyphCount = int(sizeof extraGlyphCharacters / sizeof extraGlyphCharacters[0]) - 1;
inline constexpr int extraStripWidth = 2048;
inline constexpr int extraStripHeight = 128;
inline constexpr int extraStripColumns = 64;
inline constexpr int extraStripRows = 4;
inline constexpr int extraStripBitmap = 125;
static_assert(extraGlyphCount <= extraStripColumns * extraStripRows);

// Capitals of other scripts, and the stroked D, that look exactly like a glyph already drawn are drawn with it.
struct LookAlike {
  char32_t code;
  char32_t drawnAs;
};
inline constexpr LookAlike lookAlikes[] = {
    {U'\u0391', U'A'}, {U'\u0392', U'B'}, {U'\u0395', U'E'}, {U'\u0396', U'Z'}, {U'\u0397', U'H'},
    {U'\u0399', U'I'}, {U'\u039A', U'K'}, {U'\u039C', U'M'}, {U'\u039D', U'N'}, {U'\u039F', U'O'},
    {U'\u03A1', U'P'}, {U'\u03A4', U'T'}, {U'\u03A5', U'Y'}, {U'\u03A7', U'X'}, {U'\u03AA', U'\u00CF'},
    {U'\u03AB', U'\u0178'},  // Greek
    {U'\u0410', U'A'}, {U'\u0412', U'B'}, {U'\u0415', U'E'}, {U'\u041A', U'K'}, {U'\u041C', U'M'},
    {U'\u041D', U'H'}, {U'\u041E', U'O'}, {U'\u0420', U'P'}, {U'\u0421', U'C'}, {U'\u0422', U'T'},
    {U'\u0425', U'X'}, {U'\u0405', U'S'}, {U'\u0406', U'I'}, {U'\u0408', U'J'}, {U'\u0401', U'\u00CB'},
    {U'\u0407', U'\u00CF'}, {U'\u0400', U'\u00C8'}, {U'\u0413', U'\u0393'}, {U'\u041F', U'\u03A0'},  // Cyrillic
    {U'\u0110', U'\u00D0'},
};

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
    "digits 0 to 9, the space and . , : ; ! ? ' \" - & ( ) / + = % # @ \u00AB \u00BB";
