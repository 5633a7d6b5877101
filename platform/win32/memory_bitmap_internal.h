// What a memory picture and a memory context are in the Win32 backend: a bitmap and a memory device context.
#pragma once
#include "platform/memory_bitmap.h"
#include "platform/windows_names.h"

inline HBITMAP BitmapHandle(const MemoryBitmap* bitmap) {
  return reinterpret_cast<HBITMAP>(const_cast<MemoryBitmap*>(bitmap));
}
inline HDC MemoryContextHandle(const MemoryContext* context) {
  return reinterpret_cast<HDC>(const_cast<MemoryContext*>(context));
}
