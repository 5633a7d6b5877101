// Bitmap resources as the resource compiler stores them: a bitmap file without its file header, decoded in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/win32/packed_dib.h"

namespace {

using Bytes = std::vector<unsigned char>;

void Put32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}
void Put16(Bytes& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<unsigned char>(value);
  bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

// A packed DIB of width x height at that depth: a 40-byte header, `extra` bytes of masks or colour table, then
// the rows, each pixel's first byte its column and the next its row, so that a wrong start shows.
Bytes MakeDib(int width, int height, int bitsPerPixel, uint32_t compression = 0, uint32_t coloursUsed = 0,
              size_t extra = 0) {
  const size_t stride = (size_t(width) * size_t(bitsPerPixel) / 8 + 3) / 4 * 4;
  Bytes dib(40 + extra + stride * size_t(height), 0xEE);
  Put32(dib, 0, 40);
  Put32(dib, 4, uint32_t(width));
  Put32(dib, 8, uint32_t(height));
  Put16(dib, 12, 1);
  Put16(dib, 14, uint16_t(bitsPerPixel));
  Put32(dib, 16, compression);
  Put32(dib, 20, 0);
  Put32(dib, 32, coloursUsed);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const size_t at = 40 + extra + size_t(row) * stride + size_t(column) * size_t(bitsPerPixel / 8);
      dib[at] = static_cast<unsigned char>(column);
      dib[at + 1] = static_cast<unsigned char>(row);
    }
  return dib;
}

struct DibCase {
  const char* name;
  std::function<Bytes()> make;
  int decodes;
  size_t rowsStart;  // where the rows must be found, when it decodes
  int stride;
};

TEST(PackedDib, DecodesWhatFitsAndRefusesTheRest) {
  const DibCase cases[] = {
      {"24-bit, rows padded to 4 bytes", [] { return MakeDib(3, 2, 24); }, 1, 40, 12},
      {"32-bit", [] { return MakeDib(2, 2, 32); }, 1, 40, 8},
      {"32-bit bit fields: three masks after the header", [] { return MakeDib(2, 2, 32, 3, 0, 12); }, 1, 52, 8},
      {"24-bit with a colour table it does not need", [] { return MakeDib(2, 1, 24, 0, 2, 8); }, 1, 48, 8},
      {"one row byte short", [] { Bytes d = MakeDib(3, 2, 24); d.pop_back(); return d; }, 0, 0, 0},
      {"header only", [] { Bytes d = MakeDib(3, 2, 24); d.resize(40); return d; }, 0, 0, 0},
      {"shorter than a header", [] { Bytes d = MakeDib(3, 2, 24); d.resize(39); return d; }, 0, 0, 0},
      {"header size below 40", [] { Bytes d = MakeDib(1, 1, 24); Put32(d, 0, 12); return d; }, 0, 0, 0},
      {"header size past the end", [] { Bytes d = MakeDib(1, 1, 24); Put32(d, 0, 4000); return d; }, 0, 0, 0},
      {"top-down rows", [] { Bytes d = MakeDib(1, 1, 24); Put32(d, 8, uint32_t(-1)); return d; }, 0, 0, 0},
      {"8-bit palette picture", [] { return MakeDib(4, 1, 8, 0, 256, 1024); }, 0, 0, 0},
      {"run-length compressed", [] { return MakeDib(4, 1, 24, 1); }, 0, 0, 0},
      {"two planes", [] { Bytes d = MakeDib(1, 1, 24); Put16(d, 12, 2); return d; }, 0, 0, 0},
      {"a colour table that runs past the end", [] { return MakeDib(1, 1, 24, 0, 0x40000000u); }, 0, 0, 0},
      {"a bitmap file, header and all", [] { Bytes d = MakeDib(1, 1, 24); d.insert(d.begin(), 14, 'B'); return d; },
       0, 0, 0},
  };
  for (const DibCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes dib = c.make();
    DecodedBitmap decoded{};
    ASSERT_EQ(DecodePackedDib(dib.data(), dib.size(), &decoded), c.decodes);
    if (!c.decodes) continue;
    EXPECT_EQ(decoded.bits, dib.data() + c.rowsStart) << "the rows are read in place";
    EXPECT_EQ(decoded.stride, c.stride);
    // The bytes before the rows are 0xEE; the rows' first pixels are columns 0 and 1 of row 0.
    EXPECT_EQ(decoded.bits[0], 0);
    EXPECT_EQ(decoded.bits[1], 0);
    EXPECT_EQ(decoded.bits[decoded.bitsPerPixel / 8], 1);
  }
  DecodedBitmap untouched{};
  EXPECT_EQ(DecodePackedDib(nullptr, 100, &untouched), 0);
}

}  // namespace
