// The memory drawing context of the backends that have none of their own (SDL, headless): a record of the picture
// selected into it.
#include "platform/backend_memory_context.h"
#include "platform/memory_bitmap.h"

MemoryContext* CreateMemoryContext() { return new MemoryContext{nullptr}; }

MemoryBitmap* SelectMemoryBitmap(MemoryContext* context, MemoryBitmap* bitmap) {
  if (context == nullptr) return nullptr;
  MemoryBitmap* before = context->selected;
  context->selected = bitmap;
  return before;
}

void DeleteMemoryContext(MemoryContext* context) { delete context; }
