// The sound output's contract, driven only through platform/audio_out.h: built once per backend
// (tests/platform/backends.cmake; SDL's on its silent driver), so that the music finds the same device on each,
// and no device at all the same way on a backend without one (WG_BACKEND_HAS_DEVICES 0).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "platform/audio_out.h"

namespace {

constexpr int rate = 44100;
constexpr int timeoutMilliseconds = 10000;

std::atomic<long long> renderedFrames{0};

void RenderRamp(void*, short* frames, int frameCount) {
  for (int i = 0; i < 2 * frameCount; ++i) frames[i] = short(i);
  renderedFrames += frameCount;
}

#if WG_BACKEND_HAS_DEVICES

class AudioOutContract : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's device that takes sound at a real one's pace; others ignore it
    renderedFrames = 0;
  }
  void TearDown() override { CloseAudioOut(); }
};

TEST_F(AudioOutContract, TheDeviceWaitsForTheFirstFeedThenGoesOnAfterItAndNothingIsLeftOnceClosed) {
  ASSERT_EQ(OpenAudioOut(rate), 1);
  EXPECT_EQ(AudioOutIsOpen(), 1);
  EXPECT_EQ(WaitForAudioOutFrames(1, 100), 0) << "a device took sound before any feed started";
  ASSERT_EQ(StartAudioFeed(RenderRamp, nullptr), 1);
  StopAudioFeed();
  EXPECT_EQ(WaitForAudioOutFrames(AudioOutFramesTaken() + rate / 10, timeoutMilliseconds), 1)
      << "the device plays silence once the feed has stopped";
  CloseAudioOut();
  EXPECT_EQ(AudioOutIsOpen(), 0);
  EXPECT_EQ(AudioOutFramesTaken(), 0);
  EXPECT_EQ(WaitForAudioOutFrames(1, 10), 0);
  CloseAudioOut();  // a second close does nothing
}

TEST_F(AudioOutContract, TheDeviceTakesNoFasterThanRealTime) {
  ASSERT_EQ(OpenAudioOut(rate), 1);
  ASSERT_EQ(StartAudioFeed(RenderRamp, nullptr), 1);
  const auto start = std::chrono::steady_clock::now();
  const long long from = AudioOutFramesTaken();
  ASSERT_EQ(WaitForAudioOutFrames(from + rate / 2, timeoutMilliseconds), 1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Half a second of sound, less the two pulls that may have been under way when the clock started.
  EXPECT_GE(seconds, double(rate / 2 - 2 * 1024) / rate);
}

TEST_F(AudioOutContract, AStoppedFeedRendersNoMoreWhileTheDeviceGoesOn) {
  ASSERT_EQ(OpenAudioOut(rate), 1);
  ASSERT_EQ(StartAudioFeed(RenderRamp, nullptr), 1);
  ASSERT_EQ(WaitForAudioOutFrames(AudioOutFramesTaken() + rate / 10, timeoutMilliseconds), 1);
  EXPECT_GT(renderedFrames.load(), 0);
  StopAudioFeed();
  const long long renderedAtStop = renderedFrames.load();
  EXPECT_EQ(WaitForAudioOutFrames(AudioOutFramesTaken() + rate / 10, timeoutMilliseconds), 1);
  EXPECT_EQ(renderedFrames.load(), renderedAtStop) << "the mixing thread ran on after the stop";
  StopAudioFeed();  // nothing runs: nothing happens
  ASSERT_EQ(StartAudioFeed(RenderRamp, nullptr), 1) << "a feed starts again on the same output";
  EXPECT_EQ(WaitForAudioOutFrames(AudioOutFramesTaken() + rate / 10, timeoutMilliseconds), 1);
  EXPECT_GT(renderedFrames.load(), renderedAtStop);
}

TEST_F(AudioOutContract, AFeedNeedsAnOpenOutputAndARenderer) {
  EXPECT_EQ(StartAudioFeed(RenderRamp, nullptr), 0);
  ASSERT_EQ(OpenAudioOut(rate), 1);
  EXPECT_EQ(StartAudioFeed(nullptr, nullptr), 0);
  EXPECT_EQ(renderedFrames.load(), 0);
}

#else

TEST(AudioOutContract, WithoutADeviceNothingOpensAndNoFeedStarts) {
  EXPECT_EQ(OpenAudioOut(rate), 0);
  EXPECT_EQ(AudioOutIsOpen(), 0);
  EXPECT_EQ(StartAudioFeed(RenderRamp, nullptr), 0);
  EXPECT_EQ(WaitForAudioOutFrames(1, 100), 0);
  EXPECT_EQ(AudioOutFramesTaken(), 0);
  EXPECT_EQ(renderedFrames.load(), 0);
  StopAudioFeed();
  CloseAudioOut();
}

#endif

}  // namespace
