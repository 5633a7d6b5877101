// Writes the frame checksums of every walk, drawn by the scene code this program was built with.
// Each walk runs in a process of its own, as each test does, so that no scene state carries over.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/bench_equivalence/scene_walk.h"

namespace {

constexpr SceneWalk walks[] = {SceneWalk::ChristmasBanner, SceneWalk::LateSeasonBanner};

int PrintWalk(SceneWalk walk) {
  const WalkResult result = WalkTheScene(walk);
  if (!result.started) {
    std::fprintf(stderr, "the scene did not start\n");
    return 1;
  }
  std::printf("renderer %s\n", result.renderer.c_str());
  std::printf("walk %s\n", WalkName(walk));
  for (const WalkedFrame& frame : result.frames) std::printf("%d %016" PRIx64 "\n", frame.step, frame.checksum);
  return 0;
}

}  // namespace

// record_frame_checksums OUTPUT-FILE "NOTE": runs every walk and writes the file, NOTE as its comment.
// record_frame_checksums --walk NAME: one walk, on standard output.
int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--walk") == 0) {
    for (SceneWalk walk : walks)
      if (std::strcmp(argv[2], WalkName(walk)) == 0) return PrintWalk(walk);
    return 2;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT-FILE NOTE (run under xvfb-run)\n", argv[0]);
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "# %s\n", argv[2]);
  std::fprintf(out, "artwork %016" PRIx64 "\n", ArtworkChecksum());
  std::string renderer;
  for (SceneWalk walk : walks) {
    const std::string command = std::string(argv[0]) + " --walk " + WalkName(walk);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return 1;
    char line[512];
    while (std::fgets(line, sizeof line, child) != nullptr) {
      // Both walks report the same renderer; it is written once, before the first walk.
      if (std::strncmp(line, "renderer ", 9) == 0) {
        if (renderer.empty()) std::fputs(line, out);
        renderer = line;
        continue;
      }
      std::fputs(line, out);
    }
    if (pclose(child) != 0) {
      std::fprintf(stderr, "walk %s failed\n", WalkName(walk));
      return 1;
    }
  }
  std::fclose(out);
  return 0;
}
