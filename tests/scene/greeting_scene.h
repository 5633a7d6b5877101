// Test support for the greeting: a scene started on plain known pictures, and boxes of lit pixels.
#pragma once
#include <functional>

#include "platform/clock.h"
#include "tests/support/gl_harness.h"

// Solid colours of the planted pictures; the walls, glow and star are black so that they add nothing.
inline constexpr Rgb bannerColour{0, 255, 0};
inline constexpr Rgb lateSeasonBannerColour{255, 0, 0};
inline constexpr Rgb billboardColour{0, 0, 255};

// Plants all ten scene pictures (the glyph strip: every cell but the space lit white in rows 2 to 29;
// the star in `starColour`), opens the display window, starts the scene on `date` and passes the
// opening delay. 1 on success.
int StartGreetingScene(GlHarness* harness, CalendarDate date = CalendarDate{2024, 6, 1}, Rgb starColour = Rgb{0, 0, 0});
void StopGreetingScene(GlHarness* harness);

struct PixelBox {
  int left = -1, right = -1, bottom = -1, top = -1;  // inclusive; -1 when nothing matched
  bool Empty() const { return left < 0; }
};
// The smallest box around the pixels of rows `lowRow` to `highRow` for which `match` holds.
PixelBox FindBox(const Frame& frame, int lowRow, int highRow, const std::function<bool(Rgb)>& match);
bool IsColour(Rgb pixel, Rgb colour, int tolerance = 8);
bool IsLit(Rgb pixel);  // any channel above 24
