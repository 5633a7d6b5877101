// Pictures in memory with no display: the decoded bitmap resource, kept for code that selects it.
#include "platform/memory_bitmap.h"

#include "platform/bitmap_decode.h"
#include "platform/resources.h"

struct MemoryBitmap {
  DecodedBitmap decoded;  // points into the resource, which lives as long as the program
};

struct MemoryContext {
  MemoryBitmap* selected;  // null when none is
};

MemoryBitmap* LoadBitmapFromResources(int number) {
  DecodedBitmap decoded{};
  if (!LoadBitmapResource(number, &decoded)) return nullptr;
  return new MemoryBitmap{decoded};
}

void DeleteMemoryBitmap(MemoryBitmap* bitmap) { delete bitmap; }

MemoryContext* CreateMemoryContext() { return new MemoryContext{nullptr}; }

MemoryBitmap* SelectMemoryBitmap(MemoryContext* context, MemoryBitmap* bitmap) {
  if (context == nullptr) return nullptr;
  MemoryBitmap* before = context->selected;
  context->selected = bitmap;
  return before;
}

void DeleteMemoryContext(MemoryContext* context) { delete context; }
