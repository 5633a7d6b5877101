// Small letters shown as capitals by Unicode's case mapping, typographic marks as their plain forms, and a letter
// typed as a base letter and a combining mark composed into one.
#pragma once

struct Capitals {
  char32_t codes[3];
  int count;  // 1 to 3: ß becomes SS, the ellipsis three full stops
};

// The characters `code` is shown as: its capital form, or the plain quote, dash or full stops for the typographic
// ones; any other character stays as it is.
Capitals CapitalsOf(char32_t code);

// A mark of the block of combining diacritical marks, which a keyboard may send after the letter it belongs to.
bool IsCombiningMark(char32_t code);

// The one character a capital and a combining mark after it make (E and U+0301 make É); 0 when there is none.
char32_t ComposeWithMark(char32_t capital, char32_t mark);
