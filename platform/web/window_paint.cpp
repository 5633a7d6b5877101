// Painting a window for WM_PAINT: the window keeps its picture in memory, only its invalidated rectangles are drawn
// into, and the picture goes to its canvas when the paint ends.
#include "platform/window_paint.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/backend_memory_context.h"
#include "platform/bitmap_decode.h"
#include "platform/fonts.h"
#include "platform/web/memory_bitmap_internal.h"
#include "platform/web/page.h"
#include "platform/web/window_internal.h"
#include "platform/window_system.h"

// What painting keeps for a window, from its first paint or invalidation until it is destroyed.
struct PaintRecord {
  const PlatformWindow* window;
  std::vector<PaintRect> rects;        // invalidated since the last paint
  bool erase;                          // and to be cleared to the background first
  std::vector<unsigned char> picture;  // what the window shows: RGBA, top row first, client size
};

struct PaintContext {
  PlatformWindow* window;
  PaintRecord* record;
  std::vector<PaintRect> invalid;  // clipped to the window; drawing shows only inside these
  unsigned char red, green, blue;  // the text colour
};

namespace {

constexpr const char* defaultFontName = "LiberationSans-Bold";
// 14 pixels to the em gives a 16-pixel line with a 13-pixel ascent, the cell of the classic system font.
constexpr int defaultFontPixels = 14;
constexpr PaintRect wholeWindow{0, 0, 0x7FFF, 0x7FFF};

// One per window painted or invalidated; each in a place of its own, which a paint under way keeps hold of.
std::vector<std::unique_ptr<PaintRecord>> records;
PlatformFont* defaultFont = nullptr;  // made on first use; kept while a painted window exists

PaintRecord& RecordOf(const PlatformWindow* window) {
  for (const std::unique_ptr<PaintRecord>& record : records)
    if (record->window == window) return *record;
  records.push_back(std::make_unique<PaintRecord>(PaintRecord{window, {}, false, {}}));
  return *records.back();
}

PlatformFont* DefaultFont() {
  if (defaultFont == nullptr) defaultFont = OpenEmbeddedFont(defaultFontName, defaultFontPixels);
  return defaultFont;
}

// Sizes the window's picture to its client area, keeping what fits of it.
void FitPicture(PaintRecord* record) {
  int width = 0, height = 0;
  ReadClientSize(record->window, &width, &height);
  record->picture.resize(size_t(width) * size_t(height) * 4, 255);
}

bool InsideInvalid(const PaintContext* paint, int x, int y) {
  return std::any_of(paint->invalid.begin(), paint->invalid.end(),
                     [x, y](const PaintRect& rect) { return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom; });
}

unsigned char* PixelAt(PaintContext* paint, int x, int y) {
  int width = 0, height = 0;
  ReadClientSize(paint->window, &width, &height);
  if (x < 0 || y < 0 || x >= width || y >= height || !InsideInvalid(paint, x, y)) return nullptr;
  return &paint->record->picture[(size_t(y) * size_t(width) + size_t(x)) * 4];
}

}  // namespace

void ForgetWindowPaint(PlatformWindow* window) {
  std::erase_if(records, [window](const std::unique_ptr<PaintRecord>& record) { return record->window == window; });
  if (!records.empty()) return;
  // The last painted window has gone (the launcher, before the scene starts): nothing draws text any more.
  CloseFont(defaultFont);
  defaultFont = nullptr;
}

void InvalidateWindowRect(PlatformWindow* window, const PaintRect* rect, int erase) {
  if (!IsPlatformWindow(window)) return;
  PaintRecord& record = RecordOf(window);
  record.rects.push_back(rect != nullptr ? *rect : wholeWindow);
  record.erase = record.erase || erase != 0;
}

PaintContext* BeginWindowPaint(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->openGl) return nullptr;
  PaintRecord& record = RecordOf(window);
  FitPicture(&record);
  int width = 0, height = 0;
  ReadClientSize(window, &width, &height);
  auto* paint = new PaintContext{window, &record, {}, 0, 0, 0};
  for (const PaintRect& rect : record.rects) {
    const PaintRect clipped{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                            std::min(rect.bottom, height)};
    if (clipped.right <= clipped.left || clipped.bottom <= clipped.top) continue;
    paint->invalid.push_back(clipped);
    if (!record.erase) continue;
    for (int y = clipped.top; y < clipped.bottom; ++y)
      std::fill_n(&record.picture[(size_t(y) * size_t(width) + size_t(clipped.left)) * 4],
                  size_t(clipped.right - clipped.left) * 4, 255);  // the white background
  }
  record.rects.clear();
  record.erase = false;
  return paint;
}

void CopyMemoryToWindow(PaintContext* paint, int x, int y, int width, int height, const MemoryContext* source,
                        int sourceX, int sourceY) {
  if (paint == nullptr || source == nullptr || source->selected == nullptr) return;
  const DecodedBitmap& bitmap = source->selected->decoded;
  const int bytesPerPixel = bitmap.bitsPerPixel / 8;
  for (int row = 0; row < height; ++row) {
    const int fromY = sourceY + row;
    if (fromY < 0 || fromY >= bitmap.height) continue;
    // The file keeps its rows bottom first.
    const unsigned char* line = bitmap.bits + size_t(bitmap.height - 1 - fromY) * size_t(bitmap.stride);
    for (int column = 0; column < width; ++column) {
      const int fromX = sourceX + column;
      if (fromX < 0 || fromX >= bitmap.width) continue;
      unsigned char* to = PixelAt(paint, x + column, y + row);
      if (to == nullptr) continue;
      const unsigned char* from = line + size_t(fromX) * size_t(bytesPerPixel);
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 255;
    }
  }
}

void SetTextColour(PaintContext* paint, uint32_t colour) {
  if (paint == nullptr) return;
  paint->red = (colour >> 0) & 0xFF;  // 0x00BBGGRR
  paint->green = (colour >> 8) & 0xFF;
  paint->blue = (colour >> 16) & 0xFF;
}

void DrawTextAt(PaintContext* paint, int x, int y, const char* text) {
  if (paint == nullptr || text == nullptr) return;
  PlatformFont* font = DefaultFont();
  if (font == nullptr) return;
  int pen = x;
  GlyphMask mask{};
  for (const char* c = text; *c != '\0'; ++c) {
    if (!RenderGlyphMask(font, static_cast<unsigned char>(*c), &mask)) continue;
    // The mask's top is the line's top and its left edge the pen's position, as the labels' glyphs start at
    // or after the pen.
    const int left = pen;
    for (int row = 0; row < mask.height; ++row)
      for (int column = 0; column < mask.width; ++column) {
        const unsigned coverage = mask.coverage[size_t(row) * size_t(mask.width) + size_t(column)];
        if (coverage == 0) continue;
        unsigned char* to = PixelAt(paint, left + column, y + row);
        if (to == nullptr) continue;
        const unsigned rest = 255 - coverage;
        to[0] = static_cast<unsigned char>((paint->red * coverage + to[0] * rest + 127) / 255);
        to[1] = static_cast<unsigned char>((paint->green * coverage + to[1] * rest + 127) / 255);
        to[2] = static_cast<unsigned char>((paint->blue * coverage + to[2] * rest + 127) / 255);
      }
    pen += mask.advance;
  }
}

void EndWindowPaint(PaintContext* paint) {
  if (paint == nullptr) return;
  if (!paint->invalid.empty() && IsPlatformWindow(paint->window)) {
    int width = 0, height = 0;
    ReadClientSize(paint->window, &width, &height);
    WebPagePutPixels(PageId(paint->window), paint->record->picture.data(), width, height);
  }
  delete paint;
}

int CountPaintRecords() { return int(records.size()); }
