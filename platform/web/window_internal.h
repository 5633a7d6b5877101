// What the web backend's files say to each other about a window: a record (platform/window_records.h) with a
// canvas in the page; a painted window's picture is kept by the painting (window_paint.cpp).
#pragma once
#include <cstdint>

#include "platform/window_records.h"

// The page's id of the window's canvas.
inline uintptr_t PageId(const PlatformWindow* window) { return reinterpret_cast<uintptr_t>(window); }
// Forgets the painting records of a window that is going.
void ForgetWindowPaint(PlatformWindow* window);
// Windows with painting records kept for their next paint.
int CountPaintRecords();
