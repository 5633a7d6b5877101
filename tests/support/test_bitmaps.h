// Test support: small bitmap files made in memory and planted as the program's bitmap resources.
#pragma once
#include <functional>
#include <vector>

#include "tests/support/gl_harness.h"

// A 24-bit bottom-up BMP file; colourAt(column, row) gives each pixel, row 0 at the bottom.
std::vector<unsigned char> WriteBitmapFile(int width, int height, const std::function<Rgb(int, int)>& colourAt);

// Makes bitmap resource `number` the given file; the file is kept for as long as the process runs.
void PlantBitmap(int number, std::vector<unsigned char> file);
