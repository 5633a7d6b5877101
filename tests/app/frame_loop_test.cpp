// The frame loop: a minimised window draws nothing and waits instead of spinning; restoring resumes frames;
// where swaps return at once the loop spaces the frames itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>

#include "app/frame_pacing.h"
#include "app/shell.h"
#include "platform/clock.h"
#include "platform/gl_surface.h"
#include "platform/window_system.h"
#include "scene/frame_rate.h"
#include "scene/scene_host.h"
#include "tests/support/gl_harness.h"
#include "tests/support/warning_boxes.h"

namespace {

// What a person does a little later: asks the program to stop (an interrupt, as from a terminal).
Uint32 AskToStop(Uint32, void*) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  return 0;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRecordingBoxes();
    ASSERT_TRUE(OpenGlHarness(&harness));
    ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    keepRunning = 1;
  }
  void TearDown() override {
    ShutdownScene();
    CloseGlHarness(&harness);
  }
  GlHarness harness{};
};

}  // namespace

TEST_F(FrameLoop, MinimisedWindowWaitsWithoutDrawing) {
  PostWindowMessage(harness.record.window, WM_SIZE, SIZE_MINIMIZED, 0);
  const uint64_t framesBefore = frameRate.frameCount;
  const double cpuBefore = ProcessCpuSeconds();
  const Uint32 wallBefore = SDL_GetTicks();
  SDL_AddTimer(400, AskToStop, nullptr);
  RunFrameLoop(&harness.record);
  const double waited = (SDL_GetTicks() - wallBefore) / 1000.0;
  EXPECT_EQ(frameRate.frameCount, framesBefore);  // neither UpdateScene nor DrawScene ran
  EXPECT_EQ(keepRunning, 0);                      // it ended on the close request
  EXPECT_GE(waited, 0.35);
  EXPECT_LT(ProcessCpuSeconds() - cpuBefore, waited * 0.25) << "the loop spun while minimised";
}

TEST_F(FrameLoop, RestoringResumesFrames) {
  PostWindowMessage(harness.record.window, WM_SIZE, SIZE_MINIMIZED, 0);
  PostWindowMessage(harness.record.window, WM_SIZE, SIZE_RESTORED, PackPoint(800, 600));
  const uint64_t framesBefore = frameRate.frameCount;
  SDL_AddTimer(300, AskToStop, nullptr);
  RunFrameLoop(&harness.record);
  EXPECT_EQ(harness.record.visible, 1);
  EXPECT_GT(frameRate.frameCount, framesBefore + 2);
}

TEST_F(FrameLoop, NoFrameAfterEscape) {
  harness.keys.down[VK_ESCAPE] = 1;
  const uint64_t framesBefore = frameRate.frameCount;
  RunFrameLoop(&harness.record);  // the frame that saw Escape completes, and it is the last
  EXPECT_EQ(frameRate.frameCount, framesBefore + 1);
  EXPECT_EQ(keepRunning, 0);
}

// A quick tap on a slow machine: the press and its release both come between two frames, and the press counts.
TEST_F(FrameLoop, EscapeTappedBetweenTwoFramesEndsTheScene) {
  constexpr intptr_t wasDown = intptr_t(1) << 30;
  PostWindowMessage(harness.record.window, WM_KEYDOWN, VK_ESCAPE, 0);
  PostWindowMessage(harness.record.window, WM_KEYUP, VK_ESCAPE, wasDown);
  const uint64_t framesBefore = frameRate.frameCount;
  const SDL_TimerID lost = SDL_AddTimer(1000, AskToStop, nullptr);  // ends the loop when the tap was not seen
  RunFrameLoop(&harness.record);
  SDL_RemoveTimer(lost);
  EXPECT_EQ(frameRate.frameCount, framesBefore + 1) << "the tap was lost: the loop ran until it was asked to stop";
  EXPECT_EQ(keepRunning, 0);
}

// Xvfb refuses the swap interval, so swaps return at once: the loop itself must keep to 60 frames a second.
TEST_F(FrameLoop, SpacesFramesWhereSwapsReturnAtOnce) {
  ASSERT_EQ(NeedsFramePacing(ReadSwapPacing(harness.record.deviceContext)), 1);
  const uint64_t framesBefore = frameRate.frameCount;
  const uint64_t startedAt = ReadPreciseClock();
  SDL_AddTimer(1000, AskToStop, nullptr);
  RunFrameLoop(&harness.record);
  const double seconds = double(ReadPreciseClock() - startedAt) / 1e9;
  const double frames = double(frameRate.frameCount - framesBefore);
  // Never faster than 60 a second (the first frame comes at once); a busy machine can only make it slower.
  EXPECT_LE(frames, seconds * 60 + 1);
  EXPECT_GE(frames, seconds * 60 * 0.5) << "frames far fewer than the machine can draw";
}
