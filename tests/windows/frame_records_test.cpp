// The Windows build's frame record against the Linux build's: the same artwork and renderer, and different frames
// only where the two systems are known to draw differently. Both records are written by tools/record-frames.sh.
// - Frames with the frame-rate overlay on (computed from the walk's key presses): one pixel of the overlay's text,
//   near its top-left corner, falls on the other side of the glyphs' coverage cut, as GDI gives 65 levels of
//   coverage where FreeType gives 256.
// - A few scattered frames of the snow: the flakes sway by the single-precision sine, and mingw-w64's sinf differs
//   from glibc's in the last bit for about 1 argument in 80, so now and then a flake's edge pixel is drawn a
//   fraction of a pixel away (1 or 2 pixels, channel differences of 1 or 2; 11 of the Christmas walk's 1012
//   frames when this was written). A flake drawn differently for a systematic reason shows in most frames.
#include <gtest/gtest.h>

#include <vector>

#include "tests/bench_equivalence/checksum_file.h"
#include "tests/support/test_paths.h"

namespace {
// At most one frame in fifty may differ outside the overlay's frames.
constexpr size_t framesPerFlakeMismatch = 50;
}  // namespace

TEST(FrameRecords, WindowsFramesDifferFromLinuxOnlyWithTheOverlayOnOrInAFewFlakeFrames) {
  RecordedChecksums linux, windows;
  ASSERT_EQ(ReadChecksumFile(SourcePath("tests/bench_equivalence/frame_checksums.txt").c_str(), &linux), 1);
  ASSERT_EQ(ReadChecksumFile(SourcePath("tests/windows/frame_checksums_windows.txt").c_str(), &windows), 1);
  EXPECT_EQ(windows.artwork, linux.artwork);
  EXPECT_EQ(windows.renderer, linux.renderer);

  ASSERT_EQ(windows.walks.size(), linux.walks.size());
  for (const SceneWalk walk : {SceneWalk::ChristmasBanner, SceneWalk::LateSeasonBanner}) {
    const std::string name = WalkName(walk);
    SCOPED_TRACE(name);
    ASSERT_EQ(linux.walks.count(name), 1u);
    const std::vector<WalkedFrame>& frames = linux.walks[name];
    const std::vector<WalkedFrame>& drawn = windows.walks[name];
    ASSERT_EQ(drawn.size(), frames.size());
    std::vector<int> flakeFrames;
    for (size_t i = 0; i < frames.size(); ++i) {
      ASSERT_EQ(drawn[i].step, frames[i].step);
      if (drawn[i].checksum != frames[i].checksum && !OverlayShownAt(walk, frames[i].step))
        flakeFrames.push_back(frames[i].step);
    }
    EXPECT_LE(flakeFrames.size() * framesPerFlakeMismatch, frames.size())
        << "frames without the overlay that differ: " << testing::PrintToString(flakeFrames);
  }
}
