// Characters read from and written as UTF-8, the form every greeting's text takes: the greeting check, the glyph
// font, the art tool that draws the glyphs and the tests all read and write it this way.
#pragma once
#include <string>
#include <string_view>

// One UTF-8 character from `at` on; false for bytes that are not UTF-8 (overlong forms and surrogates too).
inline bool ReadUtf8Character(std::string_view text, size_t* at, char32_t* code) {
  const unsigned char first = (unsigned char)text[*at];
  size_t length = 1;
  char32_t value = first, least = 0;
  if (first >= 0xF0 && first <= 0xF4) {
    length = 4, value = first & 0x07u, least = 0x10000;
  } else if ((first & 0xF0u) == 0xE0u) {
    length = 3, value = first & 0x0Fu, least = 0x800;
  } else if ((first & 0xE0u) == 0xC0u) {
    length = 2, value = first & 0x1Fu, least = 0x80;
  } else if (first >= 0x80) {
    return false;
  }
  if (text.size() - *at < length) return false;
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = (unsigned char)text[*at + i];
    if ((next & 0xC0u) != 0x80u) return false;
    value = (value << 6) | (next & 0x3Fu);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *code = value;
  *at += length;
  return true;
}

inline void AppendUtf8(char32_t code, std::string* out) {
  if (code < 0x80) {
    *out += char(code);
  } else if (code < 0x800) {
    *out += char(0xC0 | (code >> 6));
    *out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += char(0xE0 | (code >> 12));
    *out += char(0x80 | ((code >> 6) & 0x3F));
    *out += char(0x80 | (code & 0x3F));
  } else {
    *out += char(0xF0 | (code >> 18));
    *out += char(0x80 | ((code >> 12) & 0x3F));
    *out += char(0x80 | ((code >> 6) & 0x3F));
    *out += char(0x80 | (code & 0x3F));
  }
}
