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

// The steps at which each walk presses F before drawing: the frame-rate overlay shows from one press to the next.
inline constexpr int christmasFrameRateKeySteps[] = {380, 470, 950};
inline constexpr int lateSeasonFrameRateKeySteps[] = {10};

// 1 when the walk's frame at that step shows the frame-rate overlay.
inline int OverlayShownAt(SceneWalk walk, int step) {
  int presses = 0;
  if (walk == SceneWalk::ChristmasBanner) {
    for (int pressed : christmasFrameRateKeySteps) presses += pressed <= step;
  } else {
    for (int pressed : lateSeasonFrameRateKeySteps) presses += pressed <= step;
  }
  return presses % 2;
}

// Opens the display window, starts the scene with a fixed seed and date and draws the walk's frames
// through UpdateScene and DrawScene, as the frame loop does. When `expected` is given, the first frame
// whose checksum differs from it is saved as `mismatchPath` (PPM), to look at.
WalkResult WalkTheScene(SceneWalk walk, const std::vector<WalkedFrame>* expected = nullptr,
                        const char* mismatchPath = nullptr);

// Checksum of the pictures and the overlay face the frames are drawn from: checksums recorded from
// other artwork prove nothing about the code.
uint64_t ArtworkChecksum();

uint64_t ChecksumBytes(const unsigned char* bytes, size_t size, uint64_t checksum = 14695981039346656037ull);
inline const char* WalkName(SceneWalk walk) {
  return walk == SceneWalk::ChristmasBanner ? "christmas-banner" : "late-season-banner";
}
