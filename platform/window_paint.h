// Painting a window for WM_PAINT: only its invalidated rectangles are drawn into and sent to the screen.
#pragma once
#include <cstdint>

#include "platform/window_messages.h"

struct MemoryContext;
struct PaintContext;  // the window's drawing context between BeginWindowPaint and EndWindowPaint

struct PaintRect {
  int left, top, right, bottom;  // the right column and bottom row are outside
};

// Adds the rectangle (null: the whole window) to what the next paint redraws; with erase, the paint starts by
// filling it with the white background. Uncovering a painted window invalidates all of it, with erase.
void InvalidateWindowRect(PlatformWindow* window, const PaintRect* rect, int erase);
// Starts painting: what is drawn until EndWindowPaint shows only inside the invalid rectangles, which are
// valid again afterwards. Null when the window has no surface; drawing with null does nothing.
PaintContext* BeginWindowPaint(PlatformWindow* window);
// Copies width x height pixels of the picture selected into `source`, from (sourceX, sourceY), to (x, y).
void CopyMemoryToWindow(PaintContext* paint, int x, int y, int width, int height, const MemoryContext* source,
                        int sourceX, int sourceY);
void SetTextColour(PaintContext* paint, uint32_t colour);  // 0x00BBGGRR
// A line of text in the default font (a bold sans of a classic dialog's size), the top-left corner of the
// line at (x, y), with no background.
void DrawTextAt(PaintContext* paint, int x, int y, const char* text);
// Sends the invalid rectangles, and nothing else of the window, to the screen.
void EndWindowPaint(PaintContext* paint);
