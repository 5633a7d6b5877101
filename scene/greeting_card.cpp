// The greeting card block read and its greeting written as text: shared by the program and the card maker.
#include "scene/greeting_card.h"

// Builds the file text: a "from: " line only when the sender is non-empty, then each line trimmed
// of outer spaces, each ending in a newline.
std::string GreetingCardText(const GreetingText& greeting) {
  std::string text;
  if (greeting.sender[0] != '\0') text += std::string("from: ") + greeting.sender + "\n";
  for (int i = 0; i < greeting.lineCount; ++i) {
    std::string_view line = greeting.lines[i];
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    text += line;  // a blank line between two others is a pause, and stays one
    text += '\n';
  }
  return text;
}

GreetingCardState OpenGreetingCard(const GreetingCardBlock& block, GreetingText* greeting, std::string* problem) {
  const unsigned char* header = block.bytes;
  const unsigned char* payload = block.bytes + greetingCardHeaderSize;
  // Version and capacity are checked first, so a block of another layout is never trusted for its
  // length.
  if (CardNumber(header + greetingCardVersionAt) != greetingCardVersion ||
      CardNumber(header + greetingCardCapacityAt) != greetingCardCapacity) {
    *problem = "the greeting block is of another version or size";
    return GreetingCardState::damaged;
  }
  const uint32_t length = CardNumber(header + greetingCardLengthAt);
  // Keeps the checksum and text reads inside the 2048-byte payload.
  if (length > greetingCardCapacity) {
    *problem = "the greeting block says it holds more than it can";
    return GreetingCardState::damaged;
  }
  // Runs over the length's four bytes and then the payload in use, and is inverted as
  // SealGreetingCard stores it, so a changed length alone also fails.
  const uint32_t crc = ~GreetingCardChecksum(payload, length, GreetingCardChecksum(header + greetingCardLengthAt, 4));
  if (crc != CardNumber(header + greetingCardChecksumAt)) {
    *problem = "the greeting block's checksum does not match its contents";
    return GreetingCardState::damaged;
  }
  // An empty payload whose checksum matches counts as empty, not damaged, and is never parsed.
  if (length == 0) return GreetingCardState::empty;
  const std::string_view text(reinterpret_cast<const char*>(payload), length);
  if (!ReadGreetingText(text, "the greeting block", greeting, problem)) return GreetingCardState::damaged;
  return GreetingCardState::greeting;
}
