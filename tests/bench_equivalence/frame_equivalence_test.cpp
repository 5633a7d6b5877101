// Not a pixel changed: the scene draws every frame of the walks exactly as the straightforward code drew it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/bench_equivalence/checksum_file.h"
#include "tests/bench_equivalence/scene_walk.h"
#include "tests/support/test_paths.h"

// Names the walk in test output, instead of its bytes.
void PrintTo(SceneWalk walk, std::ostream* out) { *out << WalkName(walk); }

namespace {

// The Linux build's record; the Windows build has its own (tests/windows/frame_checksums_windows.txt), and
// tests/windows/frame_records_test.cpp says where the two may differ. tools/record-frames.sh writes both.
#ifndef WG_FRAME_CHECKSUMS
#define WG_FRAME_CHECKSUMS "tests/bench_equivalence/frame_checksums.txt"
#endif
const std::string checksumPath = SourcePath(WG_FRAME_CHECKSUMS);

class FrameEquivalence : public ::testing::TestWithParam<SceneWalk> {};

TEST_P(FrameEquivalence, EveryFrameAsRecorded) {
  RecordedChecksums recorded;
  ASSERT_EQ(ReadChecksumFile(checksumPath.c_str(), &recorded), 1) << checksumPath;
  // Checksums are only comparable for the same pictures on the same software renderer.
  ASSERT_EQ(ArtworkChecksum(), recorded.artwork)
      << "the pictures or the overlay face changed since the checksums were recorded: record them again "
         "(tools/record-frames.sh)";
  const std::vector<WalkedFrame>& expected = recorded.walks[WalkName(GetParam())];
  ASSERT_FALSE(expected.empty());

  std::string mismatchPath = "first-mismatch-";
  mismatchPath.append(WalkName(GetParam())).append(".ppm");
  const WalkResult walked = WalkTheScene(GetParam(), &expected, mismatchPath.c_str());
  ASSERT_TRUE(walked.started);
  ASSERT_EQ(walked.renderer, recorded.renderer) << "recorded on another renderer: the checksums do not apply";
  ASSERT_EQ(walked.frames.size(), expected.size());

  int differing = 0;
  std::string steps;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(walked.frames[i].step, expected[i].step);
    if (walked.frames[i].checksum == expected[i].checksum) continue;
    if (++differing <= 10) steps.append(" ").append(std::to_string(expected[i].step));
  }
  EXPECT_EQ(differing, 0) << "frames that differ, first ones:" << steps << " (the first saved as "
                          << mismatchPath << " in the test's working directory)";
}

INSTANTIATE_TEST_SUITE_P(Walks, FrameEquivalence,
                         ::testing::Values(SceneWalk::ChristmasBanner, SceneWalk::LateSeasonBanner),
                         [](const ::testing::TestParamInfo<SceneWalk>& walk) {
                           return std::string(walk.param == SceneWalk::ChristmasBanner ? "ChristmasBanner"
                                                                                       : "LateSeasonBanner");
                         });

}  // namespace
