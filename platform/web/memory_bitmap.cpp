// Pictures in memory on the web: the decoded bitmap resource, kept for code that selects it (into the memory
// contexts of platform/memory_context.cpp) and copied from when a window is painted.
#include "platform/memory_bitmap.h"

#include "platform/resources.h"
#include "platform/web/memory_bitmap_internal.h"

MemoryBitmap* LoadBitmapFromResources(int number) {
  DecodedBitmap decoded{};
  if (!LoadBitmapResource(number, &decoded)) return nullptr;
  return new MemoryBitmap{decoded};
}

void DeleteMemoryBitmap(MemoryBitmap* bitmap) { delete bitmap; }
