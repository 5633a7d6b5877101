// Base64 (RFC 4648, with padding), as a web page carries its greeting block in text.
#include "card/base64_text.h"

namespace {

// Each character's position in this string is the 6-bit value it stands for; Value below maps a
// character back to that position.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for any character outside the alphabet, '=' included, and DecodeBase64 refuses the
// whole text when it sees that.
int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

int DecodeBase64(std::string_view text, std::string* bytes) {
  bytes->clear();
  if (text.size() % 4 != 0) return 0;
  bytes->reserve(text.size() / 4 * 3);
  for (size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    // Padding is looked for only in the last group of four, so an '=' in any earlier group reaches
    // Value and refuses the text.
    const int padding = last ? (text[at + 3] == '=') + (text[at + 2] == '=') : 0;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      // Padded places count as zero bits, so "TQ==" gives 19 and 16 followed by two zeros, and one
      // byte comes out: 0x4D.
      const int digit = i >= 4 - padding ? 0 : Value(text[at + i]);
      if (digit < 0) return 0;
      value = value << 6 | unsigned(digit);
    }
    bytes->push_back(char(value >> 16));
    if (padding < 2) bytes->push_back(char(value >> 8));
    if (padding < 1) bytes->push_back(char(value));
  }
  return 1;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    // Only the last group can hold fewer than three bytes; count is then 1 or 2.
    const size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
    unsigned value = 0;
    for (size_t i = 0; i < 3; ++i) value = value << 8 | (i < count ? (unsigned char)bytes[at + i] : 0u);
    // The encoder writes count + 1 characters and pads the rest: one byte 0x4D becomes "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? alphabet[(value >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}
