// What reaches the sound device: the module itself from its first frame, past its end, and nothing after a stop.
#include <gtest/gtest.h>

#include "music/music.h"
#include "music/music_stream.h"
#include "music/player_kit.h"
#include "platform/audio_out.h"
#include "platform/resources.h"
#include "tests/music/module_fixtures.h"
#include "tests/music/sound_capture.h"
#include "tests/support/resource_tables.h"
#include "tests/support/warning_boxes.h"

namespace {

Bytes module;  // kept for the whole process: the resource table points into it

void PlantMusic(Bytes bytes) {
  module = std::move(bytes);
  PlantResource({resourceTypeNamedRawData, "MUSIC", 0, module.data(), unsigned(module.size())});
}

bool HasSound(const std::vector<short>& samples, long fromFrame, long toFrame) {
  for (long i = fromFrame * 2; i < toFrame * 2 && i < long(samples.size()); ++i)
    if (samples[size_t(i)] != 0) return true;
  return false;
}

struct PlaybackCase {
  const char* name;
  bool stored;  // the module the program carries, rather than a short one planted by the test
};
void PrintTo(const PlaybackCase& testCase, std::ostream* out) { *out << testCase.name; }

const PlaybackCase playbackCases[] = {{"ShortModulePastItsEnd", false}, {"StoredModule", true}};

class Playback : public testing::TestWithParam<PlaybackCase> {};

TEST_P(Playback, DeviceReceivesTheModuleFromItsStartAndNothingAfterStop) {
  const std::string capture = UseDiskAudio();
  long frames = 0;
  if (GetParam().stored) {
    UseEmbeddedResources();
    const ResourceEntry* stored = FindNamedResource(resourceTypeNamedRawData, "MUSIC");
    if (stored == nullptr) GTEST_SKIP() << "resources/music.xm is not in this build";
    module.assign(stored->data, stored->data + stored->size);
    frames = SongFrames(module) + 5 * framesPerSecond;  // on past the song's end
  } else {
    PlantMusic(ShortLoopingXm());
    frames = 3 * SongFrames(module);  // three times round
  }
  ASSERT_GT(frames, 0);
  StartRecordingBoxes();
  ASSERT_EQ(StartMusic(), 1);
  ASSERT_TRUE(WaitForAudioOutFrames(frames, 60000));
  StopMusic();

  // Once StopMusic returns no thread of the music remains and the device's file is closed: nothing
  // can reach the device any more.
  EXPECT_FALSE(MixingThreadExists());
  EXPECT_FALSE(FileHeldOpen(capture));
  EXPECT_FALSE(AudioOutIsOpen());
  EXPECT_EQ(loadedSong, nullptr);
  EXPECT_TRUE(RecordedBoxes().empty());

  const std::vector<short> captured = ReadCapturedSamples(capture);
  const std::vector<short> rendered = RenderIndependently(module, long(captured.size() / 2));
  const CaptureMatch match = MatchCapture(captured, rendered);
  ASSERT_GE(match.start, 0) << "no sound reached the device";
  EXPECT_GE(match.matched, frames);
  EXPECT_TRUE(match.silentAfter);
  EXPECT_TRUE(HasSound(captured, match.start + frames - framesPerSecond / 4, match.start + frames));
}

INSTANTIATE_TEST_SUITE_P(Cases, Playback, testing::ValuesIn(playbackCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(KitStop, EndsTheMixingThreadAndTheDeviceHearsOnlySilenceAfterwards) {
  const std::string capture = UseDiskAudio();
  PlantMusic(ShortLoopingXm());
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek,
                        MusicStreamTell);
  ASSERT_EQ(OpenKitOutput(framesPerSecond), 1);
  KitSong* song = LoadKitSong("MUSIC");
  ASSERT_NE(song, nullptr);
  ASSERT_EQ(PlayKitSong(song), 1);
  ASSERT_TRUE(WaitForAudioOutFrames(framesPerSecond / 2, 10000));
  EXPECT_TRUE(MixingThreadExists());  // by now it has rendered, so it runs under its own name

  const long long takenBeforeStop = AudioOutFramesTaken();
  StopKitSong(song);
  const long long takenAtStop = AudioOutFramesTaken();
  EXPECT_FALSE(MixingThreadExists());
  // The device goes on pulling for a while after the stop, still open.
  ASSERT_TRUE(WaitForAudioOutFrames(takenAtStop + framesPerSecond / 2, 10000));
  CloseKitOutput();
  FreeKitSong(song);

  const std::vector<short> captured = ReadCapturedSamples(capture);
  const CaptureMatch match = MatchCapture(captured, RenderIndependently(module, long(captured.size() / 2)));
  ASSERT_GE(match.start, 0);
  EXPECT_GE(match.matched, takenBeforeStop);
  EXPECT_LE(match.matched, takenAtStop);
  EXPECT_TRUE(match.silentAfter);
}

}  // namespace
