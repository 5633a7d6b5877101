// The stream callbacks over the resources of the program: open, close, read, seek and tell.
#include "music/music_stream.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/resources.h"

namespace {

// A handle is only 32 bits wide, too narrow for a pointer here, so it is the record's place in this table
// plus one. The kit opens one stream at a time; the table only has to outlast a careless caller.
constexpr uint32_t maxOpenStreams = 8;
MusicStream* openStreams[maxOpenStreams] = {};

MusicStream* FindStream(uint32_t handle) {
  if (handle == 0 || handle > maxOpenStreams) return nullptr;
  return openStreams[handle - 1];
}

}  // namespace

uint32_t MusicStreamOpen(const char* name) {
  MusicStream* stream = static_cast<MusicStream*>(std::calloc(1, sizeof(MusicStream)));
  if (stream == nullptr) return 0;
  uint32_t slot = 0;
  while (slot < maxOpenStreams && openStreams[slot] != nullptr) ++slot;
  if (slot == maxOpenStreams) {
    std::free(stream);
    return 0;
  }
  // Not found leaves the stream empty but valid: the load that reads it is what fails.
  if (const ResourceEntry* entry = FindNamedResource(resourceTypeNamedRawData, name)) {
    stream->data = entry->data;
    stream->length = entry->size > unsigned(INT32_MAX) ? INT32_MAX : int32_t(entry->size);
  }
  openStreams[slot] = stream;
  return slot + 1;
}

void MusicStreamClose(uint32_t handle) {
  MusicStream* stream = FindStream(handle);
  if (stream == nullptr) return;
  openStreams[handle - 1] = nullptr;
  std::free(stream);
}

int32_t MusicStreamRead(void* buffer, int32_t size, uint32_t handle) {
  MusicStream* stream = FindStream(handle);
  // A negative size would otherwise reach the copy as an enormous one.
  if (stream == nullptr || buffer == nullptr || size <= 0) return 0;
  // Compared against what is left rather than as position + size, which could overflow.
  const int32_t left = stream->length - stream->position;
  const int32_t count = size >= left ? left : size;
  if (count <= 0) return 0;
  std::memcpy(buffer, stream->data + stream->position, size_t(count));
  stream->position += count;
  return count;
}

void MusicStreamSeek(uint32_t handle, int32_t offset, signed char origin) {
  MusicStream* stream = FindStream(handle);
  if (stream == nullptr) return;
  int64_t position = 0;  // wide enough that no origin plus offset can overflow
  switch (origin) {
    case 0: position = offset; break;
    case 1: position = int64_t(stream->position) + offset; break;
    case 2: position = int64_t(stream->length) + offset; break;
    default: return;
  }
  if (position > stream->length) position = stream->length;
  // A seek before the start lands on the start, so that no later read can reach bytes before the resource.
  if (position < 0) position = 0;
  stream->position = int32_t(position);
}

int32_t MusicStreamTell(uint32_t handle) {
  MusicStream* stream = FindStream(handle);
  return stream == nullptr ? 0 : stream->position;
}
