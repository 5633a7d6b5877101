// Text drawn onto an SDL surface with the embedded fonts, for painting windows (the SDL backend's own).
#pragma once
#include <SDL.h>

#include "platform/fonts.h"

// Draws a line of Latin-1 text in the colour onto the surface with the top-left corner of its line at (x, y),
// blending the glyphs' edges into what is there (no background); the surface's clip rectangle applies.
// 1 when drawn, 0 when the font, the text or the target is missing.
int BlendText(PlatformFont* font, const char* text, int red, int green, int blue, SDL_Surface* target, int x,
              int y);
