// The overlay's bitmap font: 96 display lists of glyph bitmaps for the characters 32 to 127.
#pragma once
#include "platform/gl.h"

struct DisplayWindow;

extern GLuint bitmapFontBase;

void BuildBitmapFont(DisplayWindow* window);
void DeleteBitmapFont();
// printf-style text at the current raster position.
void PrintBitmapText(const char* format, ...) __attribute__((format(printf, 1, 2)));
