// Painting a window for WM_PAINT on Win32: BeginPaint clips to the invalid area, the picture comes from a memory
// device context by BitBlt, and the labels are GDI text in the program's own sans. On a screen above 100 % the
// picture is stretched to the window's scale (pixel for pixel at a whole scale) and the text drawn at that scale.
#include "platform/window_paint.h"

#include <cstring>

#include "platform/fonts.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/fonts_internal.h"
#include "platform/win32/memory_bitmap_internal.h"
#include "platform/win32/window_internal.h"

struct PaintContext {
  HWND window;
  PAINTSTRUCT paint;
  HDC dc;
  int dpi;
  PlatformFont* font;    // the labels' font at the window's DPI, for this paint alone
  HGDIOBJ previousFont;  // what the device context held before it
};

namespace {

// The embedded face the labels are drawn in, at the size of a classic dialog's system font: 14 pixels to the
// em gives a 16-pixel line with a 13-pixel ascent, at 100 %.
constexpr const char* labelFontName = "LiberationSans-Bold";
constexpr int labelFontPixels = 14;

}  // namespace

void InvalidateWindowRect(PlatformWindow* window, const PaintRect* rect, int erase) {
  if (!IsPlatformWindow(window)) return;
  const RECT area = rect != nullptr ? ToScreenRect(RECT{rect->left, rect->top, rect->right, rect->bottom},
                                                   WindowDpi(WindowHandle(window)))
                                    : RECT{};
  InvalidateRect(WindowHandle(window), rect != nullptr ? &area : nullptr, erase ? TRUE : FALSE);
}

PaintContext* BeginWindowPaint(PlatformWindow* window) {
  if (!IsPlatformWindow(window)) return nullptr;
  auto* paint = new PaintContext{WindowHandle(window), {}, nullptr, WindowDpi(WindowHandle(window)), nullptr,
                                nullptr};
  paint->dc = BeginPaint(paint->window, &paint->paint);
  if (paint->dc == nullptr) {
    delete paint;
    return nullptr;
  }
  SetBkMode(paint->dc, TRANSPARENT);  // text is always drawn without a background here
  // Made for each paint, as a window's DPI is its own: a launcher repaints a few times a second at most.
  paint->font = OpenEmbeddedFont(labelFontName, ToScreenPixels(labelFontPixels, paint->dpi));
  if (paint->font != nullptr) paint->previousFont = SelectObject(paint->dc, FontHandle(paint->font));
  return paint;
}

void CopyMemoryToWindow(PaintContext* paint, int x, int y, int width, int height, const MemoryContext* source,
                        int sourceX, int sourceY) {
  if (paint == nullptr || source == nullptr) return;
  if (paint->dpi == programDpi) {
    BitBlt(paint->dc, x, y, width, height, MemoryContextHandle(source), sourceX, sourceY, SRCCOPY);
    return;
  }
  // Nearest neighbour keeps a whole scale crisp; between whole scales an even blend looks better than pixels
  // doubled here and there.
  const bool whole = IsWholeScale(paint->dpi);
  const int oldMode = SetStretchBltMode(paint->dc, whole ? COLORONCOLOR : HALFTONE);
  POINT oldOrigin{};
  if (!whole) SetBrushOrgEx(paint->dc, 0, 0, &oldOrigin);  // as HALFTONE asks
  const RECT target = ToScreenRect(RECT{x, y, x + width, y + height}, paint->dpi);
  StretchBlt(paint->dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
             MemoryContextHandle(source), sourceX, sourceY, width, height, SRCCOPY);
  if (!whole) SetBrushOrgEx(paint->dc, oldOrigin.x, oldOrigin.y, nullptr);
  SetStretchBltMode(paint->dc, oldMode);
}

void SetTextColour(PaintContext* paint, uint32_t colour) {
  if (paint != nullptr) SetTextColor(paint->dc, COLORREF(colour));  // both 0x00BBGGRR
}

void DrawTextAt(PaintContext* paint, int x, int y, const char* text) {
  if (paint == nullptr || text == nullptr) return;
  TextOutA(paint->dc, ToScreenPixels(x, paint->dpi), ToScreenPixels(y, paint->dpi), text, int(std::strlen(text)));
}

void EndWindowPaint(PaintContext* paint) {
  if (paint == nullptr) return;
  if (paint->previousFont != nullptr) SelectObject(paint->dc, paint->previousFont);  // a font is never deleted in use
  EndPaint(paint->window, &paint->paint);
  CloseFont(paint->font);
  delete paint;
}
