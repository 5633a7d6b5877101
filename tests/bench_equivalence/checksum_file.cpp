// The file of recorded frame checksums: what was recorded, from which artwork, on which renderer.
#include "tests/bench_equivalence/checksum_file.h"

#include <fstream>
#include <sstream>

// Header lines set the artwork and renderer; a "walk" line selects the list that later "step
// checksum" lines append to, so frame lines before any walk line are skipped.
int ReadChecksumFile(const char* path, RecordedChecksums* recorded) {
  std::ifstream file(path);
  if (!file) return 0;
  std::string line;
  std::vector<WalkedFrame>* walk = nullptr;
  bool haveArtwork = false;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first == "artwork") {
      fields >> std::hex >> recorded->artwork;
      // A missing or non-hex value leaves haveArtwork false, which fails the read.
      haveArtwork = !fields.fail();
    } else if (first == "renderer") {
      std::getline(fields >> std::ws, recorded->renderer);
    } else if (first == "walk") {
      std::string name;
      fields >> name;
      walk = &recorded->walks[name];
    } else if (walk != nullptr) {
      WalkedFrame frame{std::stoi(first), 0};
      fields >> std::hex >> frame.checksum;
      // A frame line without a hex checksum fails the whole read; a non-numeric step makes
      // std::stoi throw.
      if (fields.fail()) return 0;
      walk->push_back(frame);
    }
  }
  // Walks alone are not enough: both artwork and renderer must have been read.
  return haveArtwork && !recorded->renderer.empty() ? 1 : 0;
}
