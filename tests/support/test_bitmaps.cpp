// Test support: small bitmap files made in memory and planted as the program's bitmap resources.
#include "tests/support/test_bitmaps.h"

#include <cstdint>
#include <list>

#include "tests/support/resource_tables.h"

namespace {
// Planted resources point into these files, so they must outlive every lookup.
std::list<std::vector<unsigned char>> plantedFiles;
}  // namespace

std::vector<unsigned char> WriteBitmapFile(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
  // Each BMP row is padded to a multiple of four bytes: width 5 gives 15 bytes, (15 + 3) / 4 * 4 =
  // 16.
  const int stride = (width * 3 + 3) / 4 * 4;
  // 54 bytes are the 14-byte file header and the 40-byte info header; the zero fill leaves
  // compression, image size and palette fields at 0.
  std::vector<unsigned char> file(54 + size_t(stride) * size_t(height), 0);
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + size_t(i)] = (unsigned char)(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  // Offsets 2 and 10 hold the file size and where pixels begin, 14 the info header's size, 18 and
  // 22 width and a positive (bottom-up) height, 26 the planes, 28 the bits per pixel.
  put32(2, uint32_t(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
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

void PlantBitmap(int number, std::vector<unsigned char> file) {
  // A std::list never moves its elements when more are added, so kept.data() stays valid for every
  // later lookup.
  plantedFiles.push_back(std::move(file));
  const std::vector<unsigned char>& kept = plantedFiles.back();
  PlantResource(ResourceEntry{resourceTypeBitmap, nullptr, number, kept.data(), unsigned(kept.size())});
}
