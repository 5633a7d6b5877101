// Where things are in the launcher window: its size, hot areas, repaint rectangles, label colours.
#pragma once
#include <cstdint>

#include "platform/window_paint.h"

inline constexpr int launcherWidth = 300;  // the skin's size, and what of the window shows
inline constexpr int launcherHeight = 154;
// The window is made larger than what shows: the region leaves exactly the skin visible.
inline constexpr int launcherFrameWidth = 320;
inline constexpr int launcherFrameHeight = 240;

inline constexpr int skinBitmapNumber = 100;
inline constexpr int launcherIconNumber = 101;  // the program's icon group, shared with the display window

// Hot areas in window coordinates: left and top inside, right and bottom outside.
inline constexpr PaintRect runArea{48, 117, 114, 139};
inline constexpr PaintRect exitArea{189, 117, 256, 139};
inline constexpr PaintRect closeBoxArea{276, 5, 291, 22};
inline constexpr PaintRect fullscreenArea{110, 66, 191, 80};
inline constexpr PaintRect windowedArea{110, 86, 191, 98};

inline constexpr bool IsInside(const PaintRect& area, int x, int y) {
  return area.left <= x && x < area.right && area.top <= y && y < area.bottom;
}

// What a mouse move repaints: the Run and Exit labels always, the option labels while over an option.
inline constexpr PaintRect buttonRow{48, 117, 256, 139};
inline constexpr PaintRect modeRows{110, 47, 191, 98};

inline constexpr uint32_t labelGrey = 0x646464;     // 0x00BBGGRR
inline constexpr uint32_t highlightRed = 0x0000FF;
