// A music start that fails: one message, the output closed, nothing loaded, and a harmless stop.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "music/music.h"
#include "platform/audio_out.h"
#include "tests/music/module_fixtures.h"
#include "tests/music/sound_capture.h"
#include "tests/support/resource_tables.h"
#include "tests/support/warning_boxes.h"

namespace {

const char* const initialisationFailed = "MiniFMOD - Error upon initialization !";
const char* const loadFailed = "MiniFMOD - Error loading song !";

// Kept for the whole process: the resource table points into it.
Bytes module;

// The bytes move into the process-wide module before planting because the entry points at
// module.data(); any MUSIC entry of the named raw type is hidden first so that only this one is
// found.
void PlantMusic(const char* type, Bytes bytes) {
  module = std::move(bytes);
  HideResource(resourceTypeNamedRawData, 0, "MUSIC");
  PlantResource({type, "MUSIC", 0, module.data(), unsigned(module.size())});
}

// resize keeps only the first count bytes; the cases pass 16 and 300 to cut the looping XM short.
Bytes StartOfLoopingXm(size_t count) {
  Bytes bytes = ShortLoopingXm();
  bytes.resize(count);
  return bytes;
}

struct FailureCase {
  const char* name;
  std::function<void()> arrange;
  const char* message;
};
// Lets gtest print a case by its name in failure output instead of by its bytes.
void PrintTo(const FailureCase& testCase, std::ostream* out) { *out << testCase.name; }

const FailureCase failureCases[] = {
    {"NoMusicResource", [] { UseDiskAudio(); HideResource(resourceTypeNamedRawData, 0, "MUSIC"); },
     loadFailed},
    {"ModuleUnderTheNumericRawDataType",
     [] { UseDiskAudio(); PlantMusic(resourceTypeRawData, ShortLoopingXm()); }, loadFailed},
    {"ModuleOfAnotherFormat",
     [] { UseDiskAudio(); PlantMusic(resourceTypeNamedRawData, ProTrackerModule()); }, loadFailed},
    {"FewerBytesThanTheSignature",
     [] { UseDiskAudio(); PlantMusic(resourceTypeNamedRawData, StartOfLoopingXm(16)); },
     loadFailed},
    {"TruncatedModule",
     [] { UseDiskAudio(); PlantMusic(resourceTypeNamedRawData, StartOfLoopingXm(300)); },
     loadFailed},
    // A loadable module is there in both: that none gets loaded shows that no load was attempted.
    {"NoSuchAudioDriver",
     [] { UseAudioDriver("no-such-driver"); PlantMusic(resourceTypeNamedRawData, ShortLoopingXm()); },
     initialisationFailed},
    {"DeviceThatCannotBeOpened",
     [] {
       // UseDiskAudio sets SDL_DISKAUDIOFILE itself, so the unopenable path must be set after it
       // to take effect.
       UseDiskAudio();
       setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/sound.raw", 1);
       PlantMusic(resourceTypeNamedRawData, ShortLoopingXm());
     },
     initialisationFailed},
};

class FailedStart : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedStart, ShowsItsOneMessageAndLeavesNothingOpen) {
  // The arrangement runs before recording starts, so only boxes shown by StartMusic and StopMusic
  // are counted.
  GetParam().arrange();
  StartRecordingBoxes();
  EXPECT_EQ(StartMusic(), 0);
  // ASSERT rather than EXPECT keeps the [0] lookups below from reading an empty list.
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Minifmod Error");
  EXPECT_EQ(RecordedBoxes()[0].text, GetParam().message);
  EXPECT_FALSE(AudioOutIsOpen());
  EXPECT_EQ(loadedSong, nullptr);
  EXPECT_FALSE(MixingThreadExists());

  // Stopping after a failed start must add no box and leave everything closed.
  StopMusic();
  EXPECT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_FALSE(AudioOutIsOpen());
  EXPECT_EQ(loadedSong, nullptr);
}

// Each instance is suffixed with its case name, as in
// Cases/FailedStart.ShowsItsOneMessageAndLeavesNothingOpen/TruncatedModule.
INSTANTIATE_TEST_SUITE_P(Cases, FailedStart, testing::ValuesIn(failureCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(StopMusic, DoesNothingWhenTheMusicNeverStarted) {
  StartRecordingBoxes();
  // Two stops in a row with no start must both do nothing.
  StopMusic();
  StopMusic();
  EXPECT_TRUE(RecordedBoxes().empty());
  EXPECT_FALSE(AudioOutIsOpen());
  EXPECT_EQ(loadedSong, nullptr);
}

}  // namespace
