// The null backend's painting: with no window there is no surface, and drawing with the null context does nothing.
#include "platform/window_paint.h"

void InvalidateWindowRect(PlatformWindow*, const PaintRect*, int) {}
PaintContext* BeginWindowPaint(PlatformWindow*) { return nullptr; }
void CopyMemoryToWindow(PaintContext*, int, int, int, int, const MemoryContext*, int, int) {}
void SetTextColour(PaintContext*, uint32_t) {}
void DrawTextAt(PaintContext*, int, int, const char*) {}
void EndWindowPaint(PaintContext*) {}
