// Pictures held in memory, for copying onto windows: SDL surfaces in the screen's format. The memory contexts they
// are selected into are platform/memory_context.cpp.
#include "platform/memory_bitmap.h"

#include "platform/bitmap_decode.h"
#include "platform/sdl/memory_bitmap_internal.h"
#include "platform/resources.h"

namespace {

// The file's rows run bottom-up in blue-green-red(-alpha) bytes; the surface's run top-down.
void CopyRowsTopDown(const DecodedBitmap& decoded, SDL_Surface* surface) {
  const int bytesPerPixel = decoded.bitsPerPixel / 8;
  for (int row = 0; row < decoded.height; ++row) {
    const unsigned char* source = decoded.bits + size_t(decoded.height - 1 - row) * size_t(decoded.stride);
    auto* target = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) + row * surface->pitch);
    for (int column = 0; column < decoded.width; ++column, source += bytesPerPixel)
      target[column] = SDL_MapRGB(surface->format, source[2], source[1], source[0]);
  }
}

}  // namespace

MemoryBitmap* LoadBitmapFromResources(int number) {
  DecodedBitmap decoded{};
  if (!LoadBitmapResource(number, &decoded)) return nullptr;
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, decoded.width, decoded.height, 32, SDL_PIXELFORMAT_RGB888);
  if (pixels == nullptr) return nullptr;
  SDL_LockSurface(pixels);
  CopyRowsTopDown(decoded, pixels);
  SDL_UnlockSurface(pixels);
  return new MemoryBitmap{pixels};
}

void DeleteMemoryBitmap(MemoryBitmap* bitmap) {
  if (bitmap == nullptr) return;
  SDL_FreeSurface(bitmap->pixels);
  delete bitmap;
}
