// bitmap_write.cpp -- BMP file writers: little-endian headers built byte by byte, no packing tricks.
#include "bitmap_write.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// File header 14 bytes, then an info header of 40 bytes (24-bit) or 108 bytes (32-bit), so the
// pixels start at byte 54 or 122.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kCompressionRgb = 0;
constexpr uint32_t kCompressionBitfields = 3;
constexpr uint32_t kPixelsPerMetre = 2835;         // 72 dots per inch
constexpr uint32_t kColourSpaceSrgb = 0x73524742;  // 'sRGB'

// Little-endian: the low byte goes first and only the low 16 bits of value are kept, so 0x1234
// becomes 0x34, 0x12.
void PutU16(std::vector<unsigned char>& bytes, uint32_t value) {
  bytes.push_back(static_cast<unsigned char>(value & 255u));
  bytes.push_back(static_cast<unsigned char>((value >> 8) & 255u));
}

// Low half first, then high half, so 0x00FF0000 is written as 00 00 FF 00.
void PutU32(std::vector<unsigned char>& bytes, uint32_t value) {
  PutU16(bytes, value & 0xFFFFu);
  PutU16(bytes, value >> 16);
}

// Example: a 24-bit picture 3 wide and 2 high has 24 pixel bytes, so the size is 14 + 40 + 24 = 78
// and the pixel offset is 54.
void PutFileHeader(std::vector<unsigned char>& bytes, uint32_t headerSize, uint32_t pixelBytes) {
  bytes.push_back('B');
  bytes.push_back('M');
  PutU32(bytes, kFileHeaderSize + headerSize + pixelBytes);
  PutU32(bytes, 0);  // reserved
  PutU32(bytes, kFileHeaderSize + headerSize);
}

// Writes the fields shared by both header sizes; for the V4 header the caller appends the masks,
// colour space and gamma right after.
void PutInfoHeader(std::vector<unsigned char>& bytes, uint32_t headerSize, const Picture& picture,
                   uint32_t bitsPerPixel, uint32_t compression, uint32_t pixelBytes) {
  PutU32(bytes, headerSize);
  PutU32(bytes, static_cast<uint32_t>(picture.width));
  PutU32(bytes, static_cast<uint32_t>(picture.height));  // positive height: rows bottom first
  PutU16(bytes, 1);                                      // planes
  PutU16(bytes, bitsPerPixel);
  PutU32(bytes, compression);
  PutU32(bytes, pixelBytes);
  PutU32(bytes, kPixelsPerMetre);
  PutU32(bytes, kPixelsPerMetre);
  PutU32(bytes, 0);  // colours used
  PutU32(bytes, 0);  // important colours
}

// Returns 1 on success and 0, with a message on stderr, if opening, writing or closing fails; the
// fclose result is checked too, since buffered bytes may only fail to reach the file there.
int WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "artgen: cannot open %s for writing\n", path.c_str());
    return 0;
  }
  const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  const int closed = std::fclose(file);
  if (written != bytes.size() || closed != 0) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return 0;
  }
  return 1;
}

}  // namespace

int WriteBitmap24(const std::string& path, const Picture& picture) {
  // Rounds 3 bytes per pixel up to a multiple of 4: width 5 gives 15, then (15 + 3) & ~3 = 16.
  const uint32_t stride = (static_cast<uint32_t>(picture.width) * 3u + 3u) & ~3u;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(picture.height);
  std::vector<unsigned char> bytes;
  bytes.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  PutFileHeader(bytes, kInfoHeaderSize, pixelBytes);
  PutInfoHeader(bytes, kInfoHeaderSize, picture, 24, kCompressionRgb, pixelBytes);
  // The bottom row goes first to match the positive height, and each pixel's bytes go out in the
  // order 2, 1, 0, the reverse of their order in memory.
  for (int y = picture.height - 1; y >= 0; --y) {
    const size_t rowStart = bytes.size();
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* pixel = PixelAt(picture, x, y);
      bytes.push_back(pixel[2]);
      bytes.push_back(pixel[1]);
      bytes.push_back(pixel[0]);
    }
    // Zero bytes fill the row out to the stride.
    while (bytes.size() - rowStart < stride) {
      bytes.push_back(0);
    }
  }
  return WriteBytes(path, bytes);
}

int WriteBitmap32(const std::string& path, const Picture& picture) {
  // Four bytes per pixel keep every row a multiple of 4, so there is no padding and stride is
  // width * 4.
  const uint32_t pixelBytes = static_cast<uint32_t>(picture.width) * static_cast<uint32_t>(picture.height) * 4u;
  std::vector<unsigned char> bytes;
  bytes.reserve(kFileHeaderSize + kV4HeaderSize + pixelBytes);
  PutFileHeader(bytes, kV4HeaderSize, pixelBytes);
  PutInfoHeader(bytes, kV4HeaderSize, picture, 32, kCompressionBitfields, pixelBytes);
  PutU32(bytes, 0x00FF0000u);  // red mask
  PutU32(bytes, 0x0000FF00u);  // green mask
  PutU32(bytes, 0x000000FFu);  // blue mask
  PutU32(bytes, 0xFF000000u);  // alpha mask
  PutU32(bytes, kColourSpaceSrgb);
  // Three endpoints of three coordinates each make 9 words.
  for (int i = 0; i < 9; ++i) {
    PutU32(bytes, 0);  // CIEXYZTRIPLE endpoints, unused for sRGB
  }
  PutU32(bytes, 0);  // gamma red
  PutU32(bytes, 0);  // gamma green
  PutU32(bytes, 0);  // gamma blue
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* pixel = PixelAt(picture, x, y);
      // Bytes 2, 1, 0 and then alpha, so that read as a little-endian word each pixel fits the
      // masks above.
      bytes.push_back(pixel[2]);
      bytes.push_back(pixel[1]);
      bytes.push_back(pixel[0]);
      bytes.push_back(pixel[3]);
    }
  }
  return WriteBytes(path, bytes);
}
