// The file of recorded frame checksums: what was recorded, from which artwork, on which renderer.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/bench_equivalence/scene_walk.h"

struct RecordedChecksums {
  uint64_t artwork = 0;
  std::string renderer;
  std::map<std::string, std::vector<WalkedFrame>> walks;  // by WalkName
};

// 1 when the file was read and names its artwork and renderer.
int ReadChecksumFile(const char* path, RecordedChecksums* recorded);
