// Test support for the greeting: a scene started on plain known pictures, and boxes of lit pixels.
#include "tests/greeting/greeting_scene.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <vector>

#include "platform/resources.h"
#include "scene/scene_host.h"
#include "tests/support/resource_tables.h"
#include "tests/support/warning_boxes.h"

namespace {

// Planted resources point into these files, so they must outlive every lookup.
std::list<std::vector<unsigned char>> plantedFiles;

// A 24-bit bottom-up BMP file; `colourAt(column, row)` gives each pixel, row 0 at the bottom.
std::vector<unsigned char> WriteBitmap(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
  // Each BMP row is padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels,
  // rounded up to a stride of 16.
  const int stride = (width * 3 + 3) / 4 * 4;
  // 54 bytes are the 14-byte file header plus the 40-byte info header; starting at zero leaves the
  // compression field and the row padding at zero.
  std::vector<unsigned char> file(54 + size_t(stride) * size_t(height), 0);
  // Writes a 32-bit value least significant byte first, as the BMP headers store it.
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + size_t(i)] = (unsigned char)(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  // Offset 2 holds the whole file size, 10 where the pixels start, 14 the info header size, then
  // width and height; a positive height marks the rows as bottom-up.
  put32(2, uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  // One colour plane at offset 26 and 24 bits per pixel at offset 28.
  file[26] = 1;
  file[28] = 24;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      unsigned char* pixel = &file[54 + size_t(row) * size_t(stride) + size_t(column) * 3];
      const Rgb colour = colourAt(column, row);
      // BMP stores each pixel as blue, green, red.
      pixel[0] = (unsigned char)colour.b;
      pixel[1] = (unsigned char)colour.g;
      pixel[2] = (unsigned char)colour.r;
    }
  return file;
}

// std::list never moves its elements, so the pointer handed to PlantResource stays valid while
// later files are planted.
void Plant(int number, std::vector<unsigned char> file) {
  plantedFiles.push_back(std::move(file));
  const std::vector<unsigned char>& kept = plantedFiles.back();
  PlantResource(ResourceEntry{resourceTypeBitmap, nullptr, number, kept.data(), unsigned(kept.size())});
}

void PlantSolidPicture(int number, int width, int height, Rgb colour) {
  Plant(number, WriteBitmap(width, height, [&](int, int) { return colour; }));
}

}  // namespace

// Returns 1 only when the harness opens, InitScene answers 1 and no warning box was recorded;
// every picture is planted first, so the scene sees the test pictures instead of the embedded
// ones.
int StartGreetingScene(GlHarness* harness, CalendarDate date, Rgb starColour) {
  constexpr Rgb black{0, 0, 0};
  PlantSolidPicture(115, 64, 64, black);
  for (int wall = 116; wall <= 119; ++wall) PlantSolidPicture(wall, 16, 16, black);
  PlantSolidPicture(120, 512, 64, bannerColour);
  PlantSolidPicture(121, 128, 128, billboardColour);
  Plant(122, WriteBitmap(2048, 32, [](int column, int row) {
          const bool glyph = column >= 32 && row >= 2 && row <= 29;  // cell 0 is the space
          return glyph ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
        }));
  PlantSolidPicture(123, 64, 64, starColour);
  PlantSolidPicture(124, 512, 64, lateSeasonBannerColour);

  // Recording starts before the scene does, so a warning raised while it starts makes this return
  // 0.
  StartRecordingBoxes();
  SetTestDate(date);
  if (!OpenGlHarness(harness)) return 0;
  if (InitScene(&harness->record, &harness->keys) != 1) return 0;
  PassOpeningDelay();
  return RecordedBoxes().empty() ? 1 : 0;
}

// The scene is shut down before the harness closes; the embedded resources and the system clock
// are restored so the next test starts clean.
void StopGreetingScene(GlHarness* harness) {
  ShutdownScene();
  CloseGlHarness(harness);
  UseEmbeddedResources();
  UseSystemClock();
}

// The smallest box holding every matching pixel in rows lowRow to highRow inclusive; it stays
// empty when nothing matches, and bottom is the lowest row number.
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

// Every channel must lie within the tolerance, both bounds included.
bool IsColour(Rgb pixel, Rgb colour, int tolerance) {
  return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
         std::abs(pixel.b - colour.b) <= tolerance;
}

// Any channel above 24 counts as lit, so near-black noise does not.
bool IsLit(Rgb pixel) { return pixel.r > 24 || pixel.g > 24 || pixel.b > 24; }
