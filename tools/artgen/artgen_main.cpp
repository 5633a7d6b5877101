// artgen_main.cpp -- draws every picture of the program and writes the resource bitmaps (and, on request, previews).
#include <cstdio>

#include "artwork.h"
#include "preview.h"
#include "resource_files.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: artgen RESOURCE_FOLDER [PREVIEW_FOLDER]\n");
    return 2;
  }
  const ArtworkSet art = DrawAllArtwork();
  if (!WriteResourceFiles(argv[1], art)) {
    return 1;
  }
  if (argc == 3 && !WritePreviews(argv[2], art)) {
    return 1;
  }
  return 0;
}
