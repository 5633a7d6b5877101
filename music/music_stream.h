// The stream over a resource of the program, through which the player kit reads the module in place.
#pragma once
#include <cstdint>

// One open stream. The bytes belong to the executable image: never copied as a whole, written or freed.
struct MusicStream {
  int32_t length;              // size of the resource in bytes; 0 when it was not found
  int32_t position;            // byte offset of the next read; kept within 0..length
  const unsigned char* data;   // first byte of the resource; null when it was not found
};

// The kit knows a stream only by its handle; 0 stands for no stream.
uint32_t MusicStreamOpen(const char* name);
void MusicStreamClose(uint32_t handle);
int32_t MusicStreamRead(void* buffer, int32_t size, uint32_t handle);
void MusicStreamSeek(uint32_t handle, int32_t offset, signed char origin);  // 0 start, 1 current, 2 end
int32_t MusicStreamTell(uint32_t handle);
