// Painting a window for WM_PAINT on Win32: BeginPaint clips to the invalid area, the picture comes from a memory
// device context by BitBlt, and the labels are GDI text in the program's own sans.
#include "platform/window_paint.h"

#include <cstring>

#include "platform/fonts.h"
#include "platform/win32/memory_bitmap_internal.h"
#include "platform/win32/window_internal.h"

struct PaintContext {
  HWND window;
  PAINTSTRUCT paint;
  HDC dc;
};

namespace {

// The embedded face the labels are drawn in, at the size of a classic dialog's system font: 14 pixels to the
// em gives a 16-pixel line with a 13-pixel ascent. Made on first use, like a stock font, and kept until the
// window system stops.
constexpr const char* defaultFontName = "LiberationSans-Bold";
constexpr int defaultFontPixels = 14;

PlatformFont* defaultFont = nullptr;

HFONT DefaultFont() {
  if (defaultFont == nullptr) defaultFont = OpenEmbeddedFont(defaultFontName, defaultFontPixels);
  return defaultFont != nullptr ? FontHandle(defaultFont) : nullptr;
}

}  // namespace

void ReleasePaintFont() {
  CloseFont(defaultFont);
  defaultFont = nullptr;
}

void InvalidateWindowRect(PlatformWindow* window, const PaintRect* rect, int erase) {
  if (!IsPlatformWindow(window)) return;
  const RECT area = rect != nullptr ? RECT{rect->left, rect->top, rect->right, rect->bottom} : RECT{};
  InvalidateRect(WindowHandle(window), rect != nullptr ? &area : nullptr, erase ? TRUE : FALSE);
}

PaintContext* BeginWindowPaint(PlatformWindow* window) {
  if (!IsPlatformWindow(window)) return nullptr;
  auto* paint = new PaintContext{WindowHandle(window), {}, nullptr};
  paint->dc = BeginPaint(paint->window, &paint->paint);
  if (paint->dc == nullptr) {
    delete paint;
    return nullptr;
  }
  SetBkMode(paint->dc, TRANSPARENT);  // text is always drawn without a background here
  if (HFONT font = DefaultFont()) SelectObject(paint->dc, font);
  return paint;
}

void CopyMemoryToWindow(PaintContext* paint, int x, int y, int width, int height, const MemoryContext* source,
                        int sourceX, int sourceY) {
  if (paint == nullptr || source == nullptr) return;
  BitBlt(paint->dc, x, y, width, height, MemoryContextHandle(source), sourceX, sourceY, SRCCOPY);
}

void SetTextColour(PaintContext* paint, uint32_t colour) {
  if (paint != nullptr) SetTextColor(paint->dc, COLORREF(colour));  // both 0x00BBGGRR
}

void DrawTextAt(PaintContext* paint, int x, int y, const char* text) {
  if (paint == nullptr || text == nullptr) return;
  TextOutA(paint->dc, x, y, text, int(std::strlen(text)));
}

void EndWindowPaint(PaintContext* paint) {
  if (paint == nullptr) return;
  EndPaint(paint->window, &paint->paint);
  delete paint;
}
