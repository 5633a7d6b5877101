// A still picture of one frame: a PNG file of 8-bit RGB, written with zlib.
#include "capture/png_file.h"

#include "capture/read_back_pixels.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void PutBigEndian(std::vector<unsigned char>* bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes->push_back((unsigned char)(value >> shift));
}

// A chunk: its length, its four-letter type, the data, and a CRC over the type and the data.
void PutChunk(std::vector<unsigned char>* file, const char* type, const std::vector<unsigned char>& data) {
  PutBigEndian(file, uint32_t(data.size()));
  const size_t typeAt = file->size();
  file->insert(file->end(), type, type + 4);
  file->insert(file->end(), data.begin(), data.end());
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), file->data() + typeAt, uInt(file->size() - typeAt));
  PutBigEndian(file, uint32_t(crc));
}

}  // namespace

int WritePngFile(const std::string& path, int width, int height, const unsigned char* pixels, std::string* failure) {
  const size_t rowBytes = size_t(width) * 3;
  // Each row starts with its filter type; 0 leaves the row as it is.
  std::vector<unsigned char> rows;
  rows.reserve((rowBytes + 1) * size_t(height));
  for (int row = height - 1; row >= 0; --row) {
    rows.push_back(0);
    const unsigned char* pixel = pixels + size_t(row) * size_t(width) * readBackPixelBytes;
    for (int column = 0; column < width; ++column, pixel += readBackPixelBytes) {
      rows.push_back(pixel[2]);
      rows.push_back(pixel[1]);
      rows.push_back(pixel[0]);
    }
  }
  uLongf packedSize = compressBound(uLong(rows.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
    *failure = "the picture could not be compressed";
    return 0;
  }
  packed.resize(packedSize);

  std::vector<unsigned char> header;
  PutBigEndian(&header, uint32_t(width));
  PutBigEndian(&header, uint32_t(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits per sample, RGB, deflate, standard filters, no interlace
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> file(signature, signature + 8);
  PutChunk(&file, "IHDR", header);
  PutChunk(&file, "IDAT", packed);
  PutChunk(&file, "IEND", {});

  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    *failure = std::strerror(errno);
    return 0;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    *failure = std::strerror(errno);
    return 0;
  }
  return 1;
}
