// What a picture in memory is on the web: the decoded bitmap resource, copied from when a window is painted.
#pragma once
#include "platform/bitmap_decode.h"

struct MemoryBitmap {
  DecodedBitmap decoded;  // points into the resource, which lives as long as the program
};
