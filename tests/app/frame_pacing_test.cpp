// Frame pacing: when frames are spaced, what deadline each frame gets, on a clock the test sets.
#include "app/frame_pacing.h"

#include <gtest/gtest.h>

#include "platform/scene_rate.h"

namespace {

constexpr uint64_t second = 1000000000u;
constexpr uint64_t period = second / sceneStepsPerSecond;  // 16.67 ms, rounded down
constexpr uint64_t start = 5 * second;

// Draws `count` frames, each `cost` after the moment it was due (or after the previous one ended, when later).
uint64_t DrawFrames(FramePacer* pacer, int count, uint64_t cost, uint64_t now) {
  for (int frame = 0; frame < count; ++frame) {
    now = std::max(now, NextFrameMoment(pacer)) + cost;
    CountPacedFrame(pacer, now);
  }
  return now;
}

}  // namespace

TEST(FramePacing, PacesWhereTheDisplayWouldGoFaster) {
  struct Case {
    SwapPacing pacing;
    int paced;
  };
  const Case cases[] = {
      {{0, 60}, 1},   // the driver refused the swap interval: swaps return at once
      {{0, 0}, 1},    // ... also where the display does not tell its rate (Xvfb)
      {{1, 60}, 0},   // vsync at 60 Hz: the display already paces
      {{1, 59}, 0},   // a 59.94 Hz display
      {{1, 61}, 0},
      {{1, 75}, 1},   // a display faster than the demo's 60 frames a second
      {{1, 144}, 1},
      {{1, 240}, 1},
      {{1, 0}, 0},    // vsync on a display that does not say its rate: trust the swaps
      {{1, 50}, 0},   // slower displays cannot be made faster
  };
  for (const Case& c : cases)
    EXPECT_EQ(NeedsFramePacing(c.pacing), c.paced)
        << "interval " << c.pacing.swapInterval << ", " << c.pacing.refreshRate << " Hz";
}

TEST(FramePacing, SixtyFramesTakeExactlyOneSecond) {
  FramePacer pacer{};
  StartFramePacer(&pacer, 1, start);
  EXPECT_EQ(NextFrameMoment(&pacer), start);  // the first frame at once
  DrawFrames(&pacer, 60, 4000000, start);
  // The deadline carries over: 60 periods of 16.67 ms are one second, not 60 rounded ones.
  EXPECT_EQ(NextFrameMoment(&pacer), start + second);
}

TEST(FramePacing, AFrameLateByLessThanAPeriodIsMadeUp) {
  FramePacer pacer{};
  StartFramePacer(&pacer, 1, start);
  uint64_t now = DrawFrames(&pacer, 10, 4000000, start);
  now = DrawFrames(&pacer, 1, period + period / 2, now);  // a slow frame ends half a period past the next deadline
  EXPECT_LT(NextFrameMoment(&pacer), now) << "the next frame is due at once";
  DrawFrames(&pacer, 49, 4000000, now);
  EXPECT_EQ(NextFrameMoment(&pacer), start + second) << "the run keeps its schedule";
}

TEST(FramePacing, NoBurstAfterAStall) {
  FramePacer pacer{};
  StartFramePacer(&pacer, 1, start);
  uint64_t now = DrawFrames(&pacer, 10, 4000000, start);
  now = DrawFrames(&pacer, 1, second, now);  // a stall of a second (or a minimised stretch)
  EXPECT_EQ(NextFrameMoment(&pacer), now) << "a new run starts with the frame after the stall";
  // Frames that cost nothing: in the next 100 ms only the frames due in them are drawn, not the 60 missed.
  const uint64_t stallEnd = now;
  int frames = 0;
  while (NextFrameMoment(&pacer) < stallEnd + second / 10) {
    CountPacedFrame(&pacer, NextFrameMoment(&pacer));
    ++frames;
  }
  EXPECT_EQ(frames, 6);
}

TEST(FramePacing, AnInactivePacerNeverHoldsAFrameBack) {
  FramePacer pacer{};
  StartFramePacer(&pacer, 0, start);
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(NextFrameMoment(&pacer), 0u);
    CountPacedFrame(&pacer, start + uint64_t(frame) * 1000);
  }
}
