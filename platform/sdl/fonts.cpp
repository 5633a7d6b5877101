// TrueType fonts carried as resources, opened at a pixel size and rendered glyph by glyph, through SDL_ttf.
#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/resources.h"
#include "platform/sdl/text_blend.h"

struct PlatformFont {
  TTF_Font* ttf;
};

namespace {
int openFonts = 0;
}

PlatformFont* OpenEmbeddedFont(const char* name, int pixelHeight) {
  const ResourceEntry* entry = FindNamedResource(resourceTypeFont, name);
  if (entry == nullptr) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  // At 72 dots per inch a point is a pixel, so the point size is the em height in pixels.
  TTF_Font* ttf = TTF_OpenFontRW(SDL_RWFromConstMem(entry->data, int(entry->size)), 1, pixelHeight);
  if (ttf == nullptr) return nullptr;
  ++openFonts;
  return new PlatformFont{ttf};
}

void CloseFont(PlatformFont* font) {
  if (font == nullptr) return;
  TTF_CloseFont(font->ttf);
  delete font;
  --openFonts;
}

int CountOpenFonts() { return openFonts; }

int RenderGlyphMask(PlatformFont* font, int code, GlyphMask* mask) {
  if (font == nullptr || !TTF_GlyphIsProvided(font->ttf, Uint16(code))) return 0;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics(font->ttf, Uint16(code), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
  // The shaded render is an 8-bit palette surface whose index is the coverage, one line of the font high.
  SDL_Surface* surface = TTF_RenderGlyph_Shaded(font->ttf, Uint16(code), SDL_Color{255, 255, 255, 255},
                                                SDL_Color{0, 0, 0, 255});
  if (surface == nullptr) return 0;
  mask->width = surface->w;
  mask->height = surface->h;
  mask->baselineRow = TTF_FontAscent(font->ttf);
  mask->advance = advance;
  mask->coverage.assign(size_t(surface->w) * size_t(surface->h), 0);
  SDL_LockSurface(surface);
  const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
  for (int row = 0; row < surface->h; ++row)
    for (int column = 0; column < surface->w; ++column) {
      const unsigned char index = pixels[row * surface->pitch + column];
      mask->coverage[size_t(row) * size_t(surface->w) + size_t(column)] = surface->format->palette->colors[index].r;
    }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return 1;
}

int BlendText(PlatformFont* font, const char* text, int red, int green, int blue, SDL_Surface* target, int x,
              int y) {
  if (font == nullptr || text == nullptr || text[0] == '\0' || target == nullptr) return 0;
  const SDL_Color colour{Uint8(red), Uint8(green), Uint8(blue), 255};
  // The blended render carries the colour in every pixel and the coverage in alpha.
  SDL_Surface* rendered = TTF_RenderText_Blended(font->ttf, text, colour);
  if (rendered == nullptr) return 0;
  SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
  SDL_Rect where{x, y, rendered->w, rendered->h};
  const int drawn = SDL_BlitSurface(rendered, nullptr, target, &where) == 0 ? 1 : 0;
  SDL_FreeSurface(rendered);
  return drawn;
}
