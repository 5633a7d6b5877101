// artgen_main.cpp -- draws every picture and writes the resource bitmaps, the desktop icons and, on request, previews.
#include <cstdio>
#include <string>

#include "artwork.h"
#include "icon_files.h"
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
  if (!WriteIconFiles(std::string(argv[1]) + "/icons")) {
    return 1;
  }
  if (argc == 3 && !WritePreviews(argv[2], art)) {
    return 1;
  }
  return 0;
}
