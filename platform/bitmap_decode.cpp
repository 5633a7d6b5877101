// Reading a Windows bitmap file (BMP) held in memory, without copying its pixels.
#include "platform/bitmap_decode.h"

#include <cstdint>

namespace {

// The file header is 14 bytes: "BM" at offset 0 and the pixel offset at byte 10. The info header
// follows it and needs at least 40 bytes, so anything under 54 bytes is refused.
constexpr size_t fileHeaderSize = 14;
constexpr uint32_t compressionNone = 0;
constexpr uint32_t compressionBitFields = 3;

uint32_t ReadLittle32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadLittle16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

int DecodeBitmapFile(const unsigned char* data, size_t size, DecodedBitmap* out) {
  if (data == nullptr || out == nullptr || size < fileHeaderSize + 40) return 0;
  if (data[0] != 'B' || data[1] != 'M') return 0;
  const uint32_t pixelOffset = ReadLittle32(data + 10);
  const unsigned char* info = data + fileHeaderSize;
  const uint32_t infoSize = ReadLittle32(info);
  if (infoSize < 40 || fileHeaderSize + infoSize > size) return 0;
  const int32_t width = int32_t(ReadLittle32(info + 4));
  const int32_t height = int32_t(ReadLittle32(info + 8));  // negative would mean top-down rows
  const uint16_t planes = ReadLittle16(info + 12);
  const uint16_t bitsPerPixel = ReadLittle16(info + 14);
  const uint32_t compression = ReadLittle32(info + 16);
  // A zero or negative height is refused, so top-down files are rejected. The 65536 limits keep
  // the stride and stride times height well inside 64 bits, and the stride inside an int.
  if (planes != 1 || width <= 0 || height <= 0 || width > 65536 || height > 65536) return 0;
  // 24-bit pixels must be uncompressed. 32-bit pixels may also be marked bit fields; their masks
  // are never read.
  if (bitsPerPixel == 24 ? compression != compressionNone
                         : bitsPerPixel != 32 || (compression != compressionNone &&
                                                  compression != compressionBitFields))
    return 0;
  // Rows are padded up to 4 bytes. For example, width 3 at 24 bits is 9 bytes, which rounds to 12;
  // at 32 bits the stride is always width times 4.
  const uint64_t stride = (uint64_t(width) * bitsPerPixel / 8 + 3) / 4 * 4;
  // The pixel offset is checked against size first, so size minus pixelOffset cannot wrap below
  // zero.
  if (pixelOffset < fileHeaderSize + infoSize || pixelOffset > size ||
      stride * uint64_t(height) > size - pixelOffset)
    return 0;
  *out = DecodedBitmap{width, height, bitsPerPixel, data + pixelOffset, int(stride)};
  return 1;
}
