// What the glyph font draws: a character's cell in the stored strip or in the second strip.
#include "scene/glyph_repertoire.h"

#include <string_view>

namespace {

GlyphPlace FindDrawnGlyph(char32_t code) {
  if (std::u32string_view(storedGlyphCharacters).find(code) != std::u32string_view::npos ||
      std::u32string_view(blankGlyphCharacters).find(code) != std::u32string_view::npos)
    return {0, int(code) - 32};
  const size_t extra = std::u32string_view(extraGlyphCharacters).find(code);
  if (extra != std::u32string_view::npos) return {1, int(extra)};
  return {-1, 0};
}

}  // namespace

GlyphPlace FindGlyph(char32_t code) {
  for (const LookAlike& alike : lookAlikes)
    if (alike.code == code) return FindDrawnGlyph(alike.drawnAs);
  return FindDrawnGlyph(code);
}
