// Test support for the greeting: a scene started on plain known pictures, and boxes of lit pixels.
#include "tests/scene/greeting_scene.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/resources.h"
#include "scene/scene_host.h"
#include "tests/support/resource_tables.h"
#include "tests/support/test_bitmaps.h"
#include "tests/support/warning_boxes.h"

namespace {


// Writes a bitmap of the given size in which every pixel is `colour`, and plants it as resource
// `number`, so the scene loads a picture whose colour the tests know in advance.
void PlantSolidPicture(int number, int width, int height, Rgb colour) {
  PlantBitmap(number, WriteBitmapFile(width, height, [&](int, int) { return colour; }));
}

}  // namespace

int StartGreetingScene(GlHarness* harness, CalendarDate date, Rgb starColour) {
  constexpr Rgb black{0, 0, 0};
  PlantSolidPicture(115, 64, 64, black);
  for (int wall = 116; wall <= 119; ++wall) PlantSolidPicture(wall, 16, 16, black);
  PlantSolidPicture(120, 512, 64, bannerColour);
  PlantSolidPicture(121, 128, 128, billboardColour);
  // 2048 by 32 gives one row of 64 cells, each 32 pixels wide. Columns 0 to 31 are cell 0 and stay
  // black. Every other cell is lit white in rows 2 to 29 only.
  PlantBitmap(122, WriteBitmapFile(2048, 32, [](int column, int row) {
          const bool glyph = column >= 32 && row >= 2 && row <= 29;  // cell 0 is the space
          return glyph ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        }));
  PlantSolidPicture(123, 64, 64, starColour);
  PlantSolidPicture(124, 512, 64, lateSeasonBannerColour);

  // Recording starts before the date is set and the scene opens, so every box made while the scene
  // starts is caught.
  StartRecordingBoxes();
  SetTestDate(date);
  // Gives 0 if the window cannot open or InitScene reports anything but 1. Gives 1 only when no
  // box was recorded.
  if (!OpenGlHarness(harness)) return 0;
  if (InitScene(&harness->record, &harness->keys) != 1) return 0;
  PassOpeningDelay();
  return RecordedBoxes().empty() ? 1 : 0;
}

// Undoes StartGreetingScene. The scene shuts down before the window it draws into closes. Then the
// embedded resources and the system clock replace the planted pictures and the test date.
void StopGreetingScene(GlHarness* harness) {
  ShutdownScene();
  CloseGlHarness(harness);
  UseEmbeddedResources();
  UseSystemClock();
}

// Scans rows lowRow to highRow inclusive, across the whole frame width. The first match seeds a
// one-pixel box and later matches widen it, with bottom taking the smaller row. If nothing
// matches, every side stays -1.
PixelBox FindBox(const Frame& frame, int lowRow, int highRow, const std::function<bool(Rgb)>& match) {
  PixelBox box;
  for (int row = lowRow; row <= highRow; ++row)
    for (int column = 0; column < frame.width; ++column) {
      if (!match(frame.At(column, row))) continue;
      if (box.Empty()) {
        box = PixelBox{column, column, row, row};
        continue;
      }
      box.left = std::min(box.left, column);
      box.right = std::max(box.right, column);
      box.bottom = std::min(box.bottom, row);
      box.top = std::max(box.top, row);
    }
  return box;
}

// Each channel is checked on its own. With tolerance 8, (250, 5, 0) matches (255, 0, 0), but (240,
// 0, 0) does not.
bool IsColour(Rgb pixel, Rgb colour, int tolerance) {
  return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
         std::abs(pixel.b - colour.b) <= tolerance;
}

bool IsLit(Rgb pixel) { return pixel.r > 24 || pixel.g > 24 || pixel.b > 24; }
