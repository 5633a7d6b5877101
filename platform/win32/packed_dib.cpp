// Reading a bitmap resource as the resource compiler stores it: the bitmap file without its 14-byte file header.
#include "platform/win32/packed_dib.h"

#include <cstdint>

namespace {

constexpr uint32_t infoHeaderSize = 40;  // BITMAPINFOHEADER; later headers only grow it
constexpr uint32_t compressionNone = 0;
constexpr uint32_t compressionBitFields = 3;
constexpr uint32_t colourMaskBytes = 3 * 4;  // with bit fields, three masks follow a 40-byte header

uint32_t ReadLittle32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadLittle16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

}  // namespace

int DecodePackedDib(const unsigned char* data, size_t size, DecodedBitmap* out) {
  if (data == nullptr || out == nullptr || size < infoHeaderSize) return 0;
  const uint32_t headerSize = ReadLittle32(data);
  if (headerSize < infoHeaderSize || headerSize > size) return 0;
  const int32_t width = int32_t(ReadLittle32(data + 4));
  const int32_t height = int32_t(ReadLittle32(data + 8));  // negative would mean top-down rows
  const uint16_t planes = ReadLittle16(data + 12);
  const uint16_t bitsPerPixel = ReadLittle16(data + 14);
  const uint32_t compression = ReadLittle32(data + 16);
  const uint32_t coloursUsed = ReadLittle32(data + 32);
  if (planes != 1 || width <= 0 || height <= 0 || width > 65536 || height > 65536) return 0;
  if (bitsPerPixel == 24 ? compression != compressionNone
                         : bitsPerPixel != 32 || (compression != compressionNone &&
                                                  compression != compressionBitFields))
    return 0;
  // Without the file header nothing says where the rows start: they follow the header, the masks of a
  // bit-field picture with the plain 40-byte header, and the optional colour table.
  uint64_t rowsStart = headerSize;
  if (compression == compressionBitFields && headerSize == infoHeaderSize) rowsStart += colourMaskBytes;
  rowsStart += uint64_t(coloursUsed) * 4u;
  const uint64_t stride = (uint64_t(width) * bitsPerPixel / 8 + 3) / 4 * 4;
  if (rowsStart > size || stride * uint64_t(height) > size - rowsStart) return 0;
  *out = DecodedBitmap{width, height, bitsPerPixel, data + rowsStart, int(stride)};
  return 1;
}
