// What a memory context is for the backends that keep it as a plain record (SDL, headless, null): the picture
// selected into it, which painting copies from (memory_context.cpp).
#pragma once

struct MemoryBitmap;

struct MemoryContext {
  MemoryBitmap* selected;  // null when none is
};
