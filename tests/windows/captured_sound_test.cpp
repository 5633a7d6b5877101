// The music as the sound device is given it: StartMusic through waveOut into Wine's ALSA driver, whose default
// device (an .asoundrc in this test's HOME) is ALSA's file plugin over the null device, writing every frame it is
// handed to captured-sound.raw. The file must hold libxmp's own render of the stored module, sample for sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "music/music.h"
#include "platform/audio_out.h"
#include "platform/resources.h"
#include "tests/support/libxmp_render.h"

namespace {

constexpr const char* capturedFile = "captured-sound.raw";  // named in the .asoundrc, in the working folder
constexpr long comparedFrames = 6L * musicMixRate;         // the stretch that must match: six seconds
constexpr long searchedFrames = musicMixRate;              // where the song may begin in the capture
constexpr long alignFrames = 4096;                         // frames that must match where it begins

std::vector<int16_t> ReadFileSamples(const char* path) {
  std::vector<int16_t> samples;
  if (FILE* file = std::fopen(path, "rb")) {
    int16_t block[4096];
    size_t count;
    while ((count = std::fread(block, sizeof(int16_t), 4096, file)) > 0)
      samples.insert(samples.end(), block, block + count);
    std::fclose(file);
  }
  return samples;
}

// The first `frames` frames of the stored module, rendered by libxmp alone, started as the player kit starts it.
std::vector<int16_t> RenderStoredModule(long frames) {
  const ResourceEntry* module = FindNamedResource(resourceTypeNamedRawData, musicSongName);
  if (module == nullptr) return {};
  return RenderWithLibxmp(module->data, module->size, musicMixRate, frames);
}

bool FramesEqual(const std::vector<int16_t>& a, long aFrame, const std::vector<int16_t>& b, long bFrame) {
  return a[size_t(2 * aFrame)] == b[size_t(2 * bFrame)] && a[size_t(2 * aFrame + 1)] == b[size_t(2 * bFrame + 1)];
}

TEST(CapturedSoundDevice, TheDeviceIsGivenLibxmpsRenderOfTheStoredModuleSampleForSample) {
  std::remove(capturedFile);
  ASSERT_EQ(StartMusic(), 1);
  // Enough played through for the compared stretch wherever the song begins in the first second.
  const bool played = WaitForAudioOutFrames(comparedFrames + searchedFrames + alignFrames, 15000) == 1;
  StopMusic();  // closes the device, and with it the file
  ASSERT_TRUE(played) << "the device took too little within 15 s";

  const std::vector<int16_t> captured = ReadFileSamples(capturedFile);
  const long capturedFrames = long(captured.size() / 2);
  ASSERT_GE(capturedFrames, comparedFrames + searchedFrames + alignFrames) << "no capture, or a short one";
  const std::vector<int16_t> rendered = RenderStoredModule(comparedFrames + alignFrames);
  ASSERT_FALSE(rendered.empty());

  // The song's start: the first frame of the capture from which alignFrames frames equal the render's first.
  long start = -1;
  for (long offset = 0; offset < searchedFrames && start < 0; ++offset) {
    long same = 0;
    while (same < alignFrames && FramesEqual(captured, offset + same, rendered, same)) ++same;
    if (same == alignFrames) start = offset;
  }
  ASSERT_GE(start, 0) << "the render's first " << alignFrames << " frames are nowhere in the first second";

  long matched = 0, firstDifference = -1, differences = 0;
  int largestDifference = 0;
  for (long frame = 0; frame < comparedFrames; ++frame) {
    if (FramesEqual(captured, start + frame, rendered, frame)) {
      if (firstDifference < 0) ++matched;
      continue;
    }
    if (firstDifference < 0) firstDifference = frame;
    ++differences;
    for (int channel = 0; channel < 2; ++channel) {
      const int difference = captured[size_t(2 * (start + frame) + channel)] - rendered[size_t(2 * frame + channel)];
      largestDifference = std::max(largestDifference, difference < 0 ? -difference : difference);
    }
  }
  std::printf("captured %ld frames; the song begins at frame %ld; %ld of %ld frames compared are equal\n",
              capturedFrames, start, comparedFrames - differences, comparedFrames);
  EXPECT_EQ(matched, comparedFrames) << "first difference at frame " << firstDifference << " of the song, "
                                     << differences << " frames differ, by up to " << largestDifference;
  // What was compared is music, not silence that would match any silent render.
  int peak = 0;
  for (long i = 0; i < 2 * comparedFrames; ++i) peak = std::max(peak, std::abs(int(rendered[size_t(i)])));
  EXPECT_GT(peak, 1000);
}

}  // namespace
