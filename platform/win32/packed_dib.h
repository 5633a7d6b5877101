// Reading a bitmap resource as the resource compiler stores it: the bitmap file without its 14-byte file header.
#pragma once
#include <cstddef>

#include "platform/bitmap_decode.h"

// 1 when the bytes hold an uncompressed bottom-up 24- or 32-bit packed DIB (info header, any colour masks and
// table, then the rows) whose rows fit inside them; 0 otherwise. The rows are not copied.
int DecodePackedDib(const unsigned char* data, size_t size, DecodedBitmap* out);
