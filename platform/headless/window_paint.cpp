// Painting with no display: a window has no pixels, so a paint has no drawing context and draws nothing.
#include "platform/window_paint.h"

void InvalidateWindowRect(PlatformWindow*, const PaintRect*, int) {}

// Null, as for a window without a surface: drawing with it does nothing.
PaintContext* BeginWindowPaint(PlatformWindow*) { return nullptr; }
void CopyMemoryToWindow(PaintContext*, int, int, int, int, const MemoryContext*, int, int) {}
void SetTextColour(PaintContext*, uint32_t) {}
void DrawTextAt(PaintContext*, int, int, const char*) {}
void EndWindowPaint(PaintContext*) {}
