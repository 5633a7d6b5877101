// The null backend's pictures in memory: with no screen there is no screen format to convert a picture to.
#include "platform/memory_bitmap.h"

MemoryBitmap* LoadBitmapFromResources(int) { return nullptr; }
void DeleteMemoryBitmap(MemoryBitmap*) {}
