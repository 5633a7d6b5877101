// Reading a Windows bitmap file (BMP) held in memory, without copying its pixels.
#pragma once
#include <cstddef>

// An uncompressed bitmap as the file stores it: rows from the bottom of the picture upwards,
// blue-green-red(-alpha) bytes, each row padded to a multiple of 4 bytes.
struct DecodedBitmap {
  int width;
  int height;
  int bitsPerPixel;            // 24 or 32
  const unsigned char* bits;   // first byte of the bottom row, inside the file's bytes
  int stride;                  // bytes from one row to the next
};

// 1 when the bytes hold an uncompressed bottom-up 24- or 32-bit bitmap that fits inside them; 0 otherwise.
int DecodeBitmapFile(const unsigned char* data, size_t size, DecodedBitmap* out);
