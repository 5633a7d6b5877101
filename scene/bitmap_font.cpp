// The overlay's bitmap font: 96 display lists of glyph bitmaps for the characters 32 to 127.
#include "scene/bitmap_font.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/fonts.h"

GLuint bitmapFontBase = 0;

namespace {

constexpr int firstCharacter = 32;
constexpr int characterCount = 96;
constexpr int characterHeight = 12;  // pixels
// The metric twin of the bold monospaced face the overlay was designed with.
constexpr const char* overlayFontName = "LiberationMono-Bold";

// One glyph as a glBitmap: rows bottom first, one bit per pixel, most significant bit leftmost,
// each row padded to a byte (the unpack alignment is set to 1 while the list is compiled).
void CompileGlyphList(GLuint list, const GlyphMask& mask) {
  const int rowBytes = (mask.width + 7) / 8;
  std::vector<GLubyte> bits(size_t(rowBytes) * size_t(mask.height), 0);
  for (int row = 0; row < mask.height; ++row)
    for (int column = 0; column < mask.width; ++column)
      if (mask.coverage[size_t(row) * size_t(mask.width) + size_t(column)] >= 128)
        bits[size_t(mask.height - 1 - row) * size_t(rowBytes) + size_t(column / 8)] |= GLubyte(0x80 >> (column % 8));
  glNewList(list, GL_COMPILE);
  glBitmap(mask.width, mask.height, 0.0f, float(mask.height - mask.baselineRow), float(mask.advance), 0.0f,
           bits.data());
  glEndList();
}

}  // namespace

void BuildBitmapFont(DisplayWindow* /*window: the font is rendered from the embedded face, not the window*/) {
  bitmapFontBase = glGenLists(characterCount);
  PlatformFont* font = OpenEmbeddedFont(overlayFontName, characterHeight);
  if (font == nullptr) return;  // font creation goes unchecked: the overlay then prints nothing
  GLint previousAlignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GlyphMask mask{};
  for (int i = 0; i < characterCount; ++i)
    if (RenderGlyphMask(font, firstCharacter + i, &mask)) CompileGlyphList(bitmapFontBase + GLuint(i), mask);
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
  CloseFont(font);
}

void DeleteBitmapFont() { glDeleteLists(bitmapFontBase, characterCount); }

void PrintBitmapText(const char* format, ...) {
  if (format == nullptr) return;
  char text[256];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);  // never past the buffer, however long the text
  va_end(arguments);
  glPushAttrib(GL_LIST_BIT);
  glListBase(bitmapFontBase - firstCharacter);
  glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
  glPopAttrib();
}
