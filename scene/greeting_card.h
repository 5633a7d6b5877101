// The greeting card block: the fixed-size, marked record in a program's data that carries a greeting of one's own.
//
// Every edition carries exactly one block, laid out byte for byte the same in an ELF, a PE and a wasm data
// segment, so that wintergreet-card finds it by its marker and rewrites it in a copy of the file without a
// compiler. All numbers are 32-bit little-endian.
//
//   offset  size  field
//        0    16  marker: 0x7F "WintergreetCard"
//       16     4  version: 2
//       20     4  capacity: 2048, the payload's size
//       24     4  length: the payload's bytes in use; 0 for none (the program shows its built-in greeting)
//       28     4  checksum: CRC-32 (as zlib's) of the length's 4 bytes followed by those payload bytes
//       32  2048  payload: the greeting as a greeting file says it (UTF-8, an optional "from: NAME" line, then
//                 one line each); the bytes past the length are the filler 0x0A
//
// The unused bytes are a non-zero filler, and the checksum of even an empty block is non-zero, so that no long run
// of zeros invites a linker or wasm optimiser to drop them from the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/greeting_text.h"

inline constexpr size_t greetingCardMarkerSize = 16;
inline constexpr uint32_t greetingCardVersion = 2;  // 2: room for 17 lines of two-byte letters
inline constexpr size_t greetingCardCapacity = 2048;
inline constexpr size_t greetingCardHeaderSize = 32;
// Where each number of the header is, from the block's first byte.
inline constexpr size_t greetingCardVersionAt = 16;
inline constexpr size_t greetingCardCapacityAt = 20;
inline constexpr size_t greetingCardLengthAt = 24;
inline constexpr size_t greetingCardChecksumAt = 28;
inline constexpr size_t greetingCardSize = greetingCardHeaderSize + greetingCardCapacity;
inline constexpr unsigned char greetingCardFiller = 0x0A;

struct GreetingCardBlock {
  unsigned char bytes[greetingCardSize];
};

enum class GreetingCardState {
  empty,     // no greeting of its own: the built-in one shows
  greeting,  // a greeting that passed the check
  damaged,   // a block that is not whole or holds a greeting the check refuses: the built-in one shows
};

constexpr uint32_t GreetingCardChecksum(const unsigned char* bytes, size_t size, uint32_t crc = 0xFFFFFFFFu) {
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

constexpr void PutCardNumber(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = (unsigned char)(value >> (8 * i));
}

constexpr uint32_t CardNumber(const unsigned char* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Seals `text` (at most greetingCardCapacity bytes) into the block: everything after the marker is rewritten.
constexpr void SealGreetingCard(std::string_view text, GreetingCardBlock* block) {
  unsigned char* header = block->bytes;
  unsigned char* payload = block->bytes + greetingCardHeaderSize;
  PutCardNumber(header + greetingCardVersionAt, greetingCardVersion);
  PutCardNumber(header + greetingCardCapacityAt, uint32_t(greetingCardCapacity));
  PutCardNumber(header + greetingCardLengthAt, uint32_t(text.size()));
  for (size_t i = 0; i < greetingCardCapacity; ++i)
    payload[i] = i < text.size() ? (unsigned char)text[i] : greetingCardFiller;
  const uint32_t crc = GreetingCardChecksum(header + greetingCardLengthAt, 4);
  PutCardNumber(header + greetingCardChecksumAt, ~GreetingCardChecksum(payload, text.size(), crc));
}

// The block as a web page carries it: from its version to its greeting's end, without the marker (which would make
// the page a second block) and without the filler.
inline std::string_view HandedGreetingCard(const GreetingCardBlock& block) {
  const size_t length = CardNumber(block.bytes + greetingCardLengthAt);
  const size_t end = length < greetingCardCapacity ? greetingCardHeaderSize + length : greetingCardSize;
  return std::string_view(reinterpret_cast<const char*>(block.bytes) + greetingCardMarkerSize,
                          end - greetingCardMarkerSize);
}

// The other way: the bytes a page carries put back after `block`'s marker, the filler after them. False, and `block`
// as it was, when they are more than a block holds.
inline bool PutHandedGreetingCard(std::string_view handed, GreetingCardBlock* block) {
  if (handed.size() > greetingCardSize - greetingCardMarkerSize) return false;
  for (size_t i = greetingCardMarkerSize; i < greetingCardSize; ++i) {
    const size_t at = i - greetingCardMarkerSize;
    block->bytes[i] = at < handed.size() ? (unsigned char)handed[at] : greetingCardFiller;
  }
  return true;
}

// The block as the build puts it into the program: the marker, and no greeting of its own.
constexpr GreetingCardBlock EmptyGreetingCard() {
  GreetingCardBlock block{};
  constexpr char marker[greetingCardMarkerSize + 1] = "\x7FWintergreetCard";
  for (size_t i = 0; i < greetingCardMarkerSize; ++i) block.bytes[i] = (unsigned char)marker[i];
  SealGreetingCard({}, &block);
  return block;
}

// The greeting as a greeting file that reads back to exactly `greeting`: the sender's line, then the lines trimmed.
std::string GreetingCardText(const GreetingText& greeting);

// What the block holds. With `greeting`, its greeting is laid out there; with `damaged`, `problem` says why.
// The marker is not looked at: whoever hands over the block found it by its marker or knows where it lives.
GreetingCardState OpenGreetingCard(const GreetingCardBlock& block, GreetingText* greeting, std::string* problem);
