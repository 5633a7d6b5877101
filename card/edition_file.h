// A Wintergreet edition read whole, and the greeting card block found in it by its marker.
#pragma once
#include <string>

#include "scene/greeting_card.h"

enum class EditionKind {
  program,  // an executable (ELF, PE) or a wasm module: the block's bytes lie in the file as they are
  page,     // a web page: the block's text is the one card element of the page, which the page hands to its program
};

// A page's card element is <script type="application/x-wintergreet-card">: the text inside it is base64 of the
// greeting card block from its version to the greeting's last byte (no marker, no filler), or nothing for a page
// that carries no greeting.

struct Edition {
  std::string path;
  std::string bytes;  // the whole file
  EditionKind kind;
  size_t blockAt;     // a program's block: where it starts in `bytes`
  std::string pageBlock;  // a page's block, made whole (the marker and the filler put back)
  size_t textAt;      // where a page's card element's text starts in `bytes`, and its length
  size_t textLength;
  size_t titleAt;     // where the text of a page's <title> starts, and its length; npos without one
  size_t titleLength;
};

// Reads the file (refusing a pipe, a device or a folder) and finds its one block: in a program's bytes as they are,
// in a page as the text of its one card element. 1 done; 0 with `problem` saying why the file cannot be a card's
// source.
int ReadEdition(const std::string& path, Edition* edition, std::string* problem);

GreetingCardBlock EditionBlock(const Edition& edition);
// The file's bytes with `block` in place of its block; everything else stays as it was, but for a page's title,
// which names the block's sender from the moment the page opens, as the program's window title does.
std::string EditionWithBlock(const Edition& edition, const GreetingCardBlock& block);
