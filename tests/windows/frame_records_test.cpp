// The Windows build's frame record against the Linux build's: the same artwork and renderer, and different
// frames only where frame_checksums_windows.txt says why (the overlay's one pixel, one flake's edge).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/bench_equivalence/checksum_file.h"

TEST(FrameRecords, WindowsFramesDifferFromLinuxOnlyInTheOverlayAndFlakeFramesItNames) {
  RecordedChecksums linux, windows;
  ASSERT_EQ(ReadChecksumFile(WG_SOURCE_DIR "/tests/bench_equivalence/frame_checksums.txt", &linux), 1);
  ASSERT_EQ(ReadChecksumFile(WG_SOURCE_DIR "/tests/windows/frame_checksums_windows.txt", &windows), 1);
  EXPECT_EQ(windows.artwork, linux.artwork);
  EXPECT_EQ(windows.renderer, linux.renderer);

  std::vector<int> overlayFrames, flakeFrames = {529, 606, 678, 750, 758, 797, 807, 817, 894, 940, 948};
  for (int step = 380; step <= 469; ++step) overlayFrames.push_back(step);
  for (int step = 950; step <= 1009; ++step) overlayFrames.push_back(step);
  std::vector<int> expected;
  for (int step : overlayFrames) expected.push_back(step);
  for (int step : flakeFrames) expected.push_back(step);
  std::sort(expected.begin(), expected.end());

  ASSERT_EQ(windows.walks.size(), linux.walks.size());
  for (const auto& [name, frames] : linux.walks) {
    SCOPED_TRACE(name);
    const std::vector<WalkedFrame>& drawn = windows.walks[name];
    ASSERT_EQ(drawn.size(), frames.size());
    std::vector<int> differing;
    for (size_t i = 0; i < frames.size(); ++i) {
      ASSERT_EQ(drawn[i].step, frames[i].step);
      if (drawn[i].checksum != frames[i].checksum) differing.push_back(frames[i].step);
    }
    EXPECT_EQ(differing, name == "christmas-banner" ? expected : std::vector<int>{});
  }
}
