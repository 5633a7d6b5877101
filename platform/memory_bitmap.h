// Pictures held in memory and the memory drawing contexts they are selected into, for copying onto windows.
#pragma once

struct MemoryBitmap;   // a picture in the screen's pixel format
struct MemoryContext;  // a drawing context in memory with at most one picture selected into it

// Bitmap resource `number` converted to the screen's format; null when it is missing or unreadable.
MemoryBitmap* LoadBitmapFromResources(int number);
void DeleteMemoryBitmap(MemoryBitmap* bitmap);

MemoryContext* CreateMemoryContext();  // with no picture selected
// Selects the picture (null for none) and returns the one selected before, for putting it back.
MemoryBitmap* SelectMemoryBitmap(MemoryContext* context, MemoryBitmap* bitmap);
void DeleteMemoryContext(MemoryContext* context);
