// The player kit's loader: reads an XM module through the kit's stream callbacks into the player.
#include <climits>
#include <cstdio>
#include <cstring>

#include "music/player_kit_internal.h"

namespace {

constexpr char xmSignature[] = "Extended Module: ";  // 17 bytes, the last one a space
constexpr int32_t xmSignatureLength = 17;

// The player reads through fread/fseek/ftell-like functions; these carry its calls over to the kit's
// callbacks, whose sizes and offsets are signed 32-bit.
unsigned long ReadThroughKit(void* destination, unsigned long size, unsigned long count, void* cursor) {
  const uint32_t handle = *static_cast<uint32_t*>(cursor);
  if (size == 0 || count == 0) return 0;
  if (count > ULONG_MAX / size) count = ULONG_MAX / size;
  const unsigned long wanted = size * count;
  unsigned long done = 0;
  while (done < wanted) {
    const unsigned long piece = wanted - done > unsigned(INT32_MAX) ? unsigned(INT32_MAX) : wanted - done;
    const int32_t got = kitCallbacks.read(static_cast<char*>(destination) + done, int32_t(piece), handle);
    if (got <= 0) break;
    done += unsigned(got);
    if (unsigned(got) < piece) break;
  }
  return done / size;
}

int SeekThroughKit(void* cursor, long offset, int whence) {
  const uint32_t handle = *static_cast<uint32_t*>(cursor);
  signed char origin = 0;
  switch (whence) {
    case SEEK_SET: origin = 0; break;
    case SEEK_CUR: origin = 1; break;
    case SEEK_END: origin = 2; break;  // the player asks for the end to learn the stream's size
    default: return -1;
  }
  const long clamped = offset < INT32_MIN ? INT32_MIN : offset > INT32_MAX ? INT32_MAX : offset;
  kitCallbacks.seek(handle, int32_t(clamped), origin);
  return 0;
}

long TellThroughKit(void* cursor) { return kitCallbacks.tell(*static_cast<uint32_t*>(cursor)); }

bool StartsWithXmSignature(uint32_t handle) {
  char start[xmSignatureLength] = {};
  const int32_t got = kitCallbacks.read(start, xmSignatureLength, handle);
  kitCallbacks.seek(handle, 0, 0);
  return got == xmSignatureLength && std::memcmp(start, xmSignature, xmSignatureLength) == 0;
}

// The player would take many other formats too; this kit plays XM modules only.
xmp_context ReadModule(uint32_t handle) {
  if (!StartsWithXmSignature(handle)) return nullptr;
  xmp_context player = xmp_create_context();
  if (player == nullptr) return nullptr;
  // No close function: the kit closes the stream itself, once, whatever the player did.
  const xmp_callbacks reader = {ReadThroughKit, SeekThroughKit, TellThroughKit, nullptr};
  uint32_t cursor = handle;
  if (xmp_load_module_from_callbacks(player, &cursor, reader) != 0) {
    xmp_free_context(player);
    return nullptr;
  }
  return player;
}

}  // namespace

KitSong* LoadKitSong(const char* name) {
  if (!KitCallbacksSet()) return nullptr;
  const uint32_t handle = kitCallbacks.open(name);
  if (handle == 0) return nullptr;
  xmp_context player = ReadModule(handle);
  kitCallbacks.close(handle);
  if (player == nullptr) return nullptr;
  return new KitSong{player};
}
