// The sound output on waveOut. Run twice by CTest: once where the system has no sound device at all (HOME
// without an ALSA set-up, this machine without a sound card), once with ALSA's null device standing in for one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "music/music.h"
#include "platform/audio_out.h"
#include "platform/windows_names.h"
#include "tests/support/warning_boxes.h"

namespace {

constexpr int mixRate = 44100;

TEST(NoSoundDevice, TheOutputDoesNotOpenAndTheMusicSaysSoAsOnLinux) {
  EXPECT_EQ(OpenAudioOut(mixRate), 0);
  EXPECT_EQ(AudioOutIsOpen(), 0);
  EXPECT_EQ(StartAudioFeed([](void*, short*, int) {}, nullptr), 0);
  StartRecordingBoxes();
  EXPECT_EQ(StartMusic(), 0);
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Minifmod Error");
  EXPECT_EQ(RecordedBoxes()[0].text, "MiniFMOD - Error upon initialization !");
  EXPECT_EQ(loadedSong, nullptr) << "no load is tried without a device";
  StopMusic();  // nothing started: nothing to stop, and nothing is shown
  EXPECT_EQ(RecordedBoxes().size(), 1u);
}

// What the mixing thread did: how many frames it rendered, at what priority, and each frame numbered in order.
struct Feed {
  std::atomic<long long> rendered{0};
  std::atomic<int> priority{THREAD_PRIORITY_ERROR_RETURN};
  std::atomic<DWORD> thread{0};
  std::atomic<bool> outOfOrder{false};
};

void RenderCountedFrames(void* source, short* frames, int frameCount) {
  auto* feed = static_cast<Feed*>(source);
  feed->priority = GetThreadPriority(GetCurrentThread());
  feed->thread = GetCurrentThreadId();
  const long long first = feed->rendered;
  for (int i = 0; i < frameCount; ++i) {
    frames[2 * i] = short((first + i) & 0x7FFF);
    frames[2 * i + 1] = short(-((first + i) & 0x7FFF));
  }
  feed->rendered += frameCount;
}

TEST(NullSoundDevice, TheMixingThreadFeedsTheDeviceAtTimeCriticalPriorityUntilStopped) {
  ASSERT_EQ(OpenAudioOut(mixRate), 1);
  EXPECT_EQ(AudioOutIsOpen(), 1);
  EXPECT_EQ(AudioOutFramesTaken(), 0);
  Feed feed;
  ASSERT_EQ(StartAudioFeed(RenderCountedFrames, &feed), 1);
  // Half a second of sound played through: the device took it from the mixer, buffer by buffer.
  ASSERT_EQ(WaitForAudioOutFrames(mixRate / 2, 10000), 1);
  EXPECT_EQ(feed.priority, THREAD_PRIORITY_TIME_CRITICAL);
  EXPECT_NE(feed.thread, GetCurrentThreadId());
  EXPECT_GE(feed.rendered, AudioOutFramesTaken()) << "the device plays only what was rendered";
  StopAudioFeed();
  // When the stop returns the thread is gone: nothing is rendered any more, and the device plays nothing.
  const HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, feed.thread);
  if (thread != nullptr) {
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    CloseHandle(thread);
  }
  const long long renderedAtStop = feed.rendered, takenAtStop = AudioOutFramesTaken();
  EXPECT_EQ(WaitForAudioOutFrames(takenAtStop + 1, 300), 0);
  EXPECT_EQ(feed.rendered, renderedAtStop);
  // A second feed starts again, on the same open device.
  Feed second;
  ASSERT_EQ(StartAudioFeed(RenderCountedFrames, &second), 1);
  EXPECT_EQ(WaitForAudioOutFrames(takenAtStop + mixRate / 4, 10000), 1);
  CloseAudioOut();
  EXPECT_EQ(AudioOutIsOpen(), 0);
  const long long renderedAtClose = second.rendered;
  EXPECT_GT(renderedAtClose, 0);
  EXPECT_EQ(StartAudioFeed(RenderCountedFrames, &second), 0) << "no feed without an open output";
}

TEST(NullSoundDevice, TheStoredModulePlaysAndStopsThroughTheKit) {
  StartRecordingBoxes();
  ASSERT_EQ(StartMusic(), 1);
  EXPECT_TRUE(RecordedBoxes().empty());
  EXPECT_NE(loadedSong, nullptr);
  ASSERT_EQ(WaitForAudioOutFrames(mixRate / 2, 10000), 1);
  StopMusic();
  EXPECT_EQ(loadedSong, nullptr);
  EXPECT_EQ(AudioOutIsOpen(), 0);
  StopMusic();  // again: nothing happens
  EXPECT_TRUE(RecordedBoxes().empty());
}

}  // namespace
