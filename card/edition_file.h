// A Wintergreet edition read whole, and the greeting card block found in it by its marker.
#pragma once
#include <string>

#include "scene/greeting_card.h"

enum class EditionKind {
  program,  // an executable (ELF, PE) or a wasm module: the block's bytes lie in the file as they are
  page,     // a web page that carries its wasm module as base64 text
};

struct Edition {
  std::string path;
  std::string bytes;    // the whole file
  EditionKind kind;
  size_t blockAt;       // where the block starts in the program's bytes
  std::string program;  // a page's wasm module, decoded; empty for a program
  size_t programAt;     // where a page's base64 text of the module starts in `bytes`, and its length
  size_t programLength;
};

// Reads the file and finds its one block: in a program's bytes as they are, in a page inside the one unbroken base64
// text that decodes to bytes holding it. 1 done; 0 with `problem` saying why the file cannot be a card's source.
int ReadEdition(const std::string& path, Edition* edition, std::string* problem);

GreetingCardBlock EditionBlock(const Edition& edition);
// The file's bytes with `block` in place of its block; everything else stays as it was.
std::string EditionWithBlock(const Edition& edition, const GreetingCardBlock& block);
