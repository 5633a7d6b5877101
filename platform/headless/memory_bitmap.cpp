// Pictures in memory with no display: the decoded bitmap resource, kept for code that selects it (into the memory
// contexts of platform/memory_context.cpp).
#include "platform/memory_bitmap.h"

#include "platform/bitmap_decode.h"
#include "platform/resources.h"

struct MemoryBitmap {
  DecodedBitmap decoded;  // points into the resource, which lives as long as the program
};

MemoryBitmap* LoadBitmapFromResources(int number) {
  DecodedBitmap decoded{};
  if (!LoadBitmapResource(number, &decoded)) return nullptr;
  return new MemoryBitmap{decoded};
}

void DeleteMemoryBitmap(MemoryBitmap* bitmap) { delete bitmap; }
