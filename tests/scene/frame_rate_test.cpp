// The frames-per-second counter: its first value, its one-second windows, and the tick count's wrap.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "scene/frame_rate.h"

namespace {

// Runs frames the given gaps apart (in milliseconds); returns the value shown after each frame.
std::vector<int64_t> RunFrames(uint32_t firstTick, const std::vector<uint32_t>& gaps, int* windowsClosed = nullptr) {
  std::vector<int64_t> shown;
  SetTestTickCount(firstTick);
  for (uint32_t gap : gaps) {
    AdvanceTestTickCount(gap);
    TickFrameRate();
    shown.push_back(frameRate.framesPerSecond);
    if (windowsClosed != nullptr && frameRate.windowClosed) ++*windowsClosed;
  }
  return shown;
}

// Each test starts from the counter as the process starts it, on the test clock, and gives the clock back.
class FrameRate : public testing::Test {
 protected:
  void SetUp() override { frameRate = frameRateAtStart; }
  void TearDown() override {
    frameRate = frameRateAtStart;
    UseSystemClock();
  }
};

}  // namespace

TEST_F(FrameRate, FirstCallShowsZeroAndTheFirstCountComesAboutASecondLater) {
  // 60 frames 16 ms apart, then one more: the window opened by frame 2 closes on the first frame
  // at least 1000 ms after it opened.
  const std::vector<int64_t> shown = RunFrames(5000, std::vector<uint32_t>(70, 16));
  EXPECT_EQ(shown[0], 0);  // the first call closes the initial window, which counted nothing
  // Frame 2 (tick 5032) opens a window; frame k is at 5016 + 16 (k - 1); the first at or past 6032 is k = 65.
  for (size_t frame = 1; frame < 64; ++frame) EXPECT_EQ(shown[frame], 0) << "frame " << frame + 1;
  EXPECT_EQ(shown[64], 63);  // frames 2 to 64 belong to the window; frame 65 closes it
}

TEST_F(FrameRate, ClosingFrameBelongsToNoWindowAndTheNextOpensOne) {
  RunFrames(100000, std::vector<uint32_t>{0});  // first call: closes the initial window
  SetTestTickCount(200000);
  TickFrameRate();                              // opens a window at 200000 with frameCount 1
  EXPECT_EQ(frameRate.windowStartTick, 200000u);
  EXPECT_EQ(frameRate.framesAtWindowStart, 1u);
  AdvanceTestTickCount(999);
  TickFrameRate();
  EXPECT_FALSE(frameRate.windowClosed);  // 999 ms: still open
  AdvanceTestTickCount(1);
  TickFrameRate();  // exactly 1000 ms: closes; counts frames 1 and 2 of the window, not this one
  EXPECT_TRUE(frameRate.windowClosed);
  EXPECT_EQ(frameRate.framesPerSecond, 2);
}

TEST_F(FrameRate, WindowsKeepClosingAcrossTheTickWrap) {
  // Start 600 ms before the 32-bit tick count wraps and run 3 seconds of 10 ms frames.
  int windowsClosed = 0;
  RunFrames(0xFFFFFFFFu - 600u, std::vector<uint32_t>(300, 10), &windowsClosed);
  // The first call, then one window a second (100 frames each): a counter stuck at the wrap closes none.
  EXPECT_EQ(windowsClosed, 3);
  EXPECT_EQ(frameRate.framesPerSecond, 100);
}
