// A fixed walk through the scene's sequence on the test clock, with a checksum of every frame it draws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Which run of the scene: the date decides the banner.
enum class SceneWalk { ChristmasBanner, LateSeasonBanner };

struct WalkedFrame {
  int step;           // the walk's own frame number; negative steps are frames of the opening delay
  uint64_t checksum;  // of the back buffer's 800x600 RGB bytes, read before any swap
};

struct WalkResult {
  bool started = false;  // the display window opened and the scene started
  std::string renderer;  // GL_RENDERER and GL_VERSION of the context the frames were drawn with
  std::vector<WalkedFrame> frames;
};

// Opens the display window, starts the scene with a fixed seed and date and draws the walk's frames
// through UpdateScene and DrawScene, as the frame loop does. When `expected` is given, the first frame
// whose checksum differs from it is saved as `mismatchPath` (PPM), to look at.
WalkResult WalkTheScene(SceneWalk walk, const std::vector<WalkedFrame>* expected = nullptr,
                        const char* mismatchPath = nullptr);

// Checksum of the pictures and the overlay face the frames are drawn from: checksums recorded from
// other artwork prove nothing about the code.
uint64_t ArtworkChecksum();

uint64_t ChecksumBytes(const unsigned char* bytes, size_t size, uint64_t checksum = 14695981039346656037ull);
const char* WalkName(SceneWalk walk);
