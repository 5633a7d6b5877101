// bitmap_write.h -- writes Picture records as Windows BMP files in the two forms the program loads.
#pragma once

#include <string>

#include "picture.h"

// Uncompressed 24-bit, BITMAPINFOHEADER, rows bottom first, each row padded to 4 bytes; alpha is dropped.
int WriteBitmap24(const std::string& path, const Picture& picture);

// 32-bit with BITMAPV4HEADER and BI_BITFIELDS masks (alpha in the top byte), rows bottom first, so that
// loaders which honour the alpha mask keep the transparency.
int WriteBitmap32(const std::string& path, const Picture& picture);
