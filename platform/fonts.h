// TrueType fonts carried as resources, opened at a pixel size and rendered glyph by glyph.
#pragma once
#include <vector>

struct PlatformFont;

// The embedded font of that name at an em height of pixelHeight pixels; null when it is missing.
PlatformFont* OpenEmbeddedFont(const char* name, int pixelHeight);
void CloseFont(PlatformFont* font);
int CountOpenFonts();  // opened and not yet closed

// One glyph as a coverage mask (0 to 255 per pixel), rows from the TOP down, with the baseline
// baselineRow rows below the top edge, and the pen advance in pixels.
struct GlyphMask {
  int width;
  int height;
  int baselineRow;
  int advance;
  std::vector<unsigned char> coverage;
};
// 1 and the mask, or 0 when the font has no such glyph.
int RenderGlyphMask(PlatformFont* font, int code, GlyphMask* mask);
