// Pictures held in memory on Win32: bitmaps in the screen's format, selected into memory device contexts.
#include "platform/memory_bitmap.h"

#include "platform/bitmap_decode.h"
#include "platform/resources.h"
#include "platform/win32/memory_bitmap_internal.h"

MemoryBitmap* LoadBitmapFromResources(int number) {
  // Read through the resource table rather than LoadBitmapA, so that it is the same picture, found the same way,
  // as everywhere else (and a test that takes it away takes it away here too).
  DecodedBitmap decoded{};
  if (!LoadBitmapResource(number, &decoded)) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = decoded.width;
  info.bmiHeader.biHeight = decoded.height;  // rows bottom first, as decoded
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = WORD(decoded.bitsPerPixel);
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, decoded.bits, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return reinterpret_cast<MemoryBitmap*>(bitmap);
}

void DeleteMemoryBitmap(MemoryBitmap* bitmap) {
  if (bitmap != nullptr) DeleteObject(BitmapHandle(bitmap));
}

MemoryContext* CreateMemoryContext() { return reinterpret_cast<MemoryContext*>(CreateCompatibleDC(nullptr)); }

MemoryBitmap* SelectMemoryBitmap(MemoryContext* context, MemoryBitmap* bitmap) {
  if (context == nullptr) return nullptr;
  HDC dc = MemoryContextHandle(context);
  // A new context holds the system's one-pixel stand-in: what is handed back is that, to be put back before the
  // context is deleted. Null selects nothing.
  if (bitmap == nullptr) return reinterpret_cast<MemoryBitmap*>(GetCurrentObject(dc, OBJ_BITMAP));
  return reinterpret_cast<MemoryBitmap*>(SelectObject(dc, BitmapHandle(bitmap)));
}

void DeleteMemoryContext(MemoryContext* context) {
  if (context != nullptr) DeleteDC(MemoryContextHandle(context));
}
