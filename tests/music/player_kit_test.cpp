// The player kit's promises: callbacks kept only all together, and one open and one close per load.
#include <gtest/gtest.h>

#include <optional>

#include "music/music_stream.h"
#include "music/player_kit.h"
#include "platform/audio_out.h"
#include "tests/music/module_fixtures.h"
#include "tests/music/sound_capture.h"
#include "tests/support/resource_tables.h"

namespace {

Bytes module;  // kept for the whole process: the resource table points into it

// Moves the bytes into the file-wide module before planting, so the planted pointer and size
// describe storage that outlives the call. Each call replaces what the previous one planted.
void PlantMusic(Bytes bytes) {
  module = std::move(bytes);
  PlantResource({resourceTypeNamedRawData, "MUSIC", 0, module.data(), unsigned(module.size())});
}

// Gives the kit all five real stream callbacks, the set it needs before it will open its output.
void SetAllCallbacks() {
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek,
                        MusicStreamTell);
}

class MissingCallback : public testing::TestWithParam<int> {};

// A full set is given first and then replaced by one with a null, so the failures below show that
// the earlier full set is dropped rather than kept.
TEST_P(MissingCallback, KeepsNoneOfThem) {
  UseDiskAudio();
  PlantMusic(ShortLoopingXm());
  SetAllCallbacks();
  const int missing = GetParam();
  SetKitStreamCallbacks(missing == 0 ? nullptr : MusicStreamOpen, missing == 1 ? nullptr : MusicStreamClose,
                        missing == 2 ? nullptr : MusicStreamRead, missing == 3 ? nullptr : MusicStreamSeek,
                        missing == 4 ? nullptr : MusicStreamTell);
  EXPECT_EQ(OpenKitOutput(44100), 0);
  EXPECT_FALSE(AudioOutIsOpen());
  EXPECT_EQ(LoadKitSong("MUSIC"), nullptr);

  // The same device opens once all five are given again.
  SetAllCallbacks();
  EXPECT_EQ(OpenKitOutput(44100), 1);
  CloseKitOutput();
  EXPECT_FALSE(AudioOutIsOpen());
}

// Parameters 0 to 4, one per callback in argument order: open, close, read, seek, tell.
INSTANTIATE_TEST_SUITE_P(EachOfTheFive, MissingCallback, testing::Range(0, 5));

// Callbacks that count what the kit does with the stream.
struct StreamUse {
  // When set, CountedOpen returns handle 0 without opening a stream, and the test expects no close
  // to follow.
  bool refuseOpen = false;
  // True only around LoadKitSong, so any callback made while playing, stopping, freeing or closing
  // is counted as outside the load.
  bool loading = false;
  int opens = 0;
  int closes = 0;
  int callsOutsideLoad = 0;
  // Handle from the last open, compared with the last closed handle. In a refused case both stay
  // 0.
  uint32_t opened = 0;
  uint32_t closed = 0;
} use;

void Count() {
  if (!use.loading) ++use.callsOutsideLoad;
}
// A refused open never reaches MusicStreamOpen, so no real stream exists to be closed.
uint32_t CountedOpen(const char* name) {
  Count();
  ++use.opens;
  use.opened = use.refuseOpen ? 0 : MusicStreamOpen(name);
  return use.opened;
}
void CountedClose(uint32_t handle) {
  Count();
  ++use.closes;
  use.closed = handle;
  MusicStreamClose(handle);
}
int32_t CountedRead(void* buffer, int32_t size, uint32_t handle) {
  Count();
  return MusicStreamRead(buffer, size, handle);
}
void CountedSeek(uint32_t handle, int32_t offset, signed char origin) {
  Count();
  MusicStreamSeek(handle, offset, origin);
}
int32_t CountedTell(uint32_t handle) {
  Count();
  return MusicStreamTell(handle);
}

struct LoadCase {
  const char* name;
  std::optional<Bytes> music;  // none: no "MUSIC" resource at all
  bool refuseOpen;
  bool loads;
};
void PrintTo(const LoadCase& testCase, std::ostream* out) { *out << testCase.name; }

// Cutting the module to 300 bytes ends it inside the 256-byte order table, which runs from byte 80
// to 336, before any pattern.
Bytes StartOfLoopingXm(size_t count) {
  Bytes bytes = ShortLoopingXm();
  bytes.resize(count);
  return bytes;
}

const LoadCase loadCases[] = {
    {"Module", ShortLoopingXm(), false, true},
    {"NoResource", std::nullopt, false, false},
    {"OtherFormat", ProTrackerModule(), false, false},
    {"TruncatedModule", StartOfLoopingXm(300), false, false},
    {"OpenRefused", ShortLoopingXm(), true, false},
};

class LoadThroughCallbacks : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadThroughCallbacks, OpensOnceClosesOnceAndNothingAfter) {
  UseDiskAudio();
  if (GetParam().music) PlantMusic(*GetParam().music);
  else HideResource(resourceTypeNamedRawData, 0, "MUSIC");
  // `use` is shared by every case, so its counts are reset before each one.
  use = {};
  use.refuseOpen = GetParam().refuseOpen;
  SetKitStreamCallbacks(CountedOpen, CountedClose, CountedRead, CountedSeek, CountedTell);
  ASSERT_EQ(OpenKitOutput(44100), 1);

  use.loading = true;
  KitSong* song = LoadKitSong("MUSIC");
  use.loading = false;
  EXPECT_EQ(song != nullptr, GetParam().loads);
  EXPECT_EQ(use.opens, 1);
  // A refused open leaves nothing to close. Every other case, loaded or not, must close exactly
  // once.
  EXPECT_EQ(use.closes, use.refuseOpen ? 0 : 1);
  EXPECT_EQ(use.closed, use.opened);

  if (song != nullptr) {
    EXPECT_EQ(PlayKitSong(song), 1);
    EXPECT_TRUE(WaitForAudioOutFrames(framesPerSecond / 4, 10000));
  }
  // These also run when the load failed and song is null, and they must still make no stream call.
  StopKitSong(song);
  FreeKitSong(song);
  CloseKitOutput();
  // After the load, playing and tearing down must not touch the stream at all.
  EXPECT_EQ(use.callsOutsideLoad, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadThroughCallbacks, testing::ValuesIn(loadCases),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
