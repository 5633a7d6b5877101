// Build-time tool: packs the icon pictures, one per size, into the Windows icon file (.ico) the resources carry.
// Usage: icon_pack OUTPUT.ico PICTURE...
// A 32-bit BMP (blue, green, red, alpha) becomes a classic entry that every Windows version reads; a PNG is stored
// as it is, as Windows has read since Vista for the sizes where pixels matter less than file size.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"

namespace {

using Bytes = std::vector<unsigned char>;

struct IconEntry {
  int width;
  int height;
  Bytes image;  // what the directory entry points at: a headed DIB with its mask, or a whole PNG file
};

constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int bitmapInfoHeaderSize = 40;
constexpr int bitmapV4HeaderSize = 108;
constexpr uint32_t bgraMasks[4] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000};  // red, green, blue, alpha

void Put16(Bytes& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back(value >> 8 & 0xff);
}

void Put32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(value >> shift & 0xff);
}

uint32_t Read32(const unsigned char* p, bool bigEndian) {
  return bigEndian ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                   : uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A PNG's size is in its header chunk, which must come first.
int ReadPngEntry(const Bytes& file, IconEntry* entry) {
  if (file.size() < 24 || std::memcmp(file.data(), pngSignature, 8) != 0 ||
      std::memcmp(file.data() + 12, "IHDR", 4) != 0)
    return 0;
  *entry = IconEntry{int(Read32(&file[16], true)), int(Read32(&file[20], true)), file};
  return 1;
}

// An icon's DIB is the picture's info header with the height doubled (colour rows, then the mask rows), the
// colour rows, and a 1-bit mask that marks the fully transparent pixels for readers that ignore alpha.
int ReadBitmapEntry(const Bytes& file, IconEntry* entry) {
  DecodedBitmap picture{};
  if (!DecodeBitmapFile(file.data(), file.size(), &picture) || picture.bitsPerPixel != 32) return 0;
  const unsigned char* info = file.data() + 14;
  const uint32_t infoSize = Read32(info, false);
  const uint32_t compression = Read32(info + 16, false);
  // Bit fields must say what an icon's rows are anyway: blue, green, red, alpha bytes.
  if (compression != 0) {
    if (infoSize < bitmapV4HeaderSize) return 0;
    for (int i = 0; i < 4; ++i)
      if (Read32(info + 40 + 4 * i, false) != bgraMasks[i]) return 0;
  }
  Bytes image;
  Put32(image, bitmapInfoHeaderSize);
  Put32(image, uint32_t(picture.width));
  Put32(image, uint32_t(picture.height * 2));
  Put16(image, 1);   // planes
  Put16(image, 32);  // bits per pixel
  Put32(image, 0);   // uncompressed
  const int maskStride = (picture.width + 31) / 32 * 4;
  Put32(image, uint32_t(picture.width * 4 * picture.height + maskStride * picture.height));
  for (int i = 0; i < 4; ++i) Put32(image, 0);  // resolution and palette: unused
  for (int y = 0; y < picture.height; ++y) {
    const unsigned char* row = picture.bits + y * picture.stride;
    image.insert(image.end(), row, row + picture.width * 4);
  }
  for (int y = 0; y < picture.height; ++y) {
    const unsigned char* row = picture.bits + y * picture.stride;
    Bytes mask(maskStride, 0);
    for (int x = 0; x < picture.width; ++x)
      if (row[4 * x + 3] == 0) mask[x / 8] |= 0x80 >> (x % 8);
    image.insert(image.end(), mask.begin(), mask.end());
  }
  *entry = IconEntry{picture.width, picture.height, image};
  return 1;
}

Bytes PackIcon(const std::vector<IconEntry>& entries) {
  constexpr int directorySize = 6, entrySize = 16;
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, unsigned(entries.size()));
  uint32_t offset = directorySize + entrySize * uint32_t(entries.size());
  for (const IconEntry& entry : entries) {
    out.push_back(entry.width >= 256 ? 0 : entry.width);  // 0 stands for 256
    out.push_back(entry.height >= 256 ? 0 : entry.height);
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, uint32_t(entry.image.size()));
    Put32(out, offset);
    offset += uint32_t(entry.image.size());
  }
  for (const IconEntry& entry : entries) out.insert(out.end(), entry.image.begin(), entry.image.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_pack OUTPUT.ico PICTURE...\n");
    return 2;
  }
  std::vector<IconEntry> entries;
  for (int i = 2; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(file), {}};
    IconEntry entry{};
    if (!file || !(ReadPngEntry(bytes, &entry) || ReadBitmapEntry(bytes, &entry)) || entry.width != entry.height ||
        entry.width < 1 || entry.width > 256) {
      std::fprintf(stderr, "icon_pack: %s is not a square PNG or 32-bit BMP of at most 256 pixels\n", argv[i]);
      return 1;
    }
    entries.push_back(entry);
  }
  const Bytes icon = PackIcon(entries);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(icon.data()), std::streamsize(icon.size()));
  if (!out) {
    std::fprintf(stderr, "icon_pack: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
