// The recorded clip read back: its stream facts, its pictures against the scene itself, and its sound track.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/shell.h"
#include "platform/clock.h"
#include "resources/version.h"
#include "scene/scene_host.h"
#include "tests/capture/media_readback.h"
#include "tests/support/gl_harness.h"
#include "tests/support/warning_boxes.h"

namespace {

const std::string clipVideo = std::string(CLIP_FOLDER) + "/clip.mp4";
const std::string clipPicture = std::string(CLIP_FOLDER) + "/clip.png";
constexpr long clipFrames = CLIP_FRAMES;
constexpr long pictureFrame = CLIP_PICTURE_FRAME;
constexpr int soundFramesPerPicture = 44100 / 60;

// The first frame a 60 Hz run draws past the three-second opening delay: the one at exactly 3000 ms is black.
constexpr long firstSceneFrame = 181;

CalendarDate ClipDate() {
  CalendarDate date{};
  std::sscanf(CLIP_DATE, "%d-%d-%d", &date.year, &date.month, &date.day);
  return date;
}

// The scene drawn in this process on the real display window, on a test clock that a 60 Hz run would show:
// frame n at sceneStartTick + n * 1000 / 60, started at the clip's seed and date with F pressed first.
// Hands frames first..last (rows from the top down) to `keep`.
void DrawSceneFrames(long first, long last, const std::function<void(long, const std::vector<unsigned char>&)>& keep) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // the scene's music plays into SDL's silent device
  StartRecordingBoxes();
  GlHarness harness;
  ASSERT_EQ(OpenGlHarness(&harness), 1);
  SetTestDate(ClipDate());
  SetTestTickCount(CLIP_SEED);
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  harness.keys.down['F'] = 1;
  for (long frame = 0; frame <= last; ++frame) {
    SetTestTickCount(sceneStartTick + uint32_t(frame * 1000 / 60));
    UpdateScene();
    DrawScene();
    if (frame >= first) {
      const Frame drawn = ReadBackBuffer();
      keep(frame, FlipRows(drawn.rgb.data(), drawn.width, drawn.height));
    }
  }
  ShutdownScene();
  CloseGlHarness(&harness);
  EXPECT_TRUE(RecordedBoxes().empty());
}

void SavePicture(const std::vector<unsigned char>& rgb, const char* path) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", pictureWidth, pictureHeight);
  std::fwrite(rgb.data(), 1, rgb.size(), file);
  std::fclose(file);
}

double MeanDifference(const unsigned char* a, const unsigned char* b) {
  double total = 0;
  for (size_t i = 0; i < pictureBytes; ++i) total += std::abs(int(a[i]) - int(b[i]));
  return total / double(pictureBytes);
}

// How alike two stretches of sound are, from 1 (the same wave) down: the normalised correlation of their
// left and right channels summed.
double Likeness(const short* a, const short* b, long frames) {
  double both = 0, aa = 0, bb = 0;
  for (long i = 0; i < 2 * frames; ++i) {
    both += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? both / std::sqrt(aa * bb) : 0;
}

}  // namespace

TEST(Recording, StreamFactsAreThoseOfA60HzRunWithItsMusic) {
  auto picture = ProbeFacts(clipVideo, "v:0");
  EXPECT_EQ(picture["codec_name"], "h264");
  EXPECT_EQ(picture["width"], "800");
  EXPECT_EQ(picture["height"], "600");
  EXPECT_EQ(picture["pix_fmt"], "yuv420p");
  EXPECT_EQ(picture["r_frame_rate"], "60/1");
  EXPECT_EQ(picture["nb_read_frames"], std::to_string(clipFrames));
  auto sound = ProbeFacts(clipVideo, "a:0");
  EXPECT_EQ(sound["codec_name"], "aac");
  EXPECT_EQ(sound["sample_rate"], "44100");
  EXPECT_EQ(sound["channels"], "2");
  const double length = double(clipFrames) / 60.0;
  EXPECT_NEAR(std::atof(picture["duration"].c_str()), length, 0.001);
  EXPECT_NEAR(std::atof(sound["duration"].c_str()), length, 0.001);
  auto container = ProbeFacts(clipVideo, "");
  EXPECT_NE(container["format_name"].find("mp4"), std::string::npos);
  EXPECT_NEAR(std::atof(container["duration"].c_str()), length, 0.001);
  // The file says how to make the same recording again, and with which release.
  EXPECT_NE(container["TAG:comment"].find("--seed " + std::to_string(CLIP_SEED)), std::string::npos);
  EXPECT_EQ(container["TAG:comment"].rfind("recorded with Wintergreet " WG_VERSION ": wintergreet-capture ", 0), 0u)
      << container["TAG:comment"];
}

TEST(Recording, SavedPictureEqualsTheSceneDrawnOnATestClockPixelForPixel) {
  const std::vector<unsigned char> saved = ReadPicture(clipPicture);
  ASSERT_EQ(saved.size(), pictureBytes) << "the clip's picture is missing; run through ctest, which records it";
  std::vector<unsigned char> drawn;
  DrawSceneFrames(pictureFrame, pictureFrame, [&](long, const std::vector<unsigned char>& rgb) { drawn = rgb; });
  ASSERT_EQ(drawn.size(), pictureBytes);
  long differing = 0, first = -1;
  for (size_t i = 0; i < pictureBytes; i += 3)
    if (saved[i] != drawn[i] || saved[i + 1] != drawn[i + 1] || saved[i + 2] != drawn[i + 2]) {
      if (first < 0) first = long(i / 3);
      ++differing;
    }
  EXPECT_EQ(differing, 0) << "first at x " << first % pictureWidth << ", y " << first / pictureWidth
                          << " from the top; both are saved as recorded.ppm and drawn.ppm to look at";
  if (differing != 0) {
    SavePicture(saved, "recorded.ppm");
    SavePicture(drawn, "drawn.ppm");
  }
  // Not a black or empty frame that would match anything: the scene is on it.
  long lit = 0;
  for (size_t i = 0; i < pictureBytes; i += 3) lit += (saved[i] + saved[i + 1] + saved[i + 2]) > 96;
  EXPECT_GT(lit, 50000);
}

TEST(Recording, VideoPictureIsTheSameFrameAsTheSavedOneNotItsNeighbour) {
  // H.264 is lossy, so the video's picture is only close to the scene's; the nearest of three neighbours
  // tells whether the video's frame n is the scene's frame n.
  std::vector<unsigned char> decoded;
  DecodePictures(clipVideo, pictureFrame + 1, [&](long index, const unsigned char* rgb) {
    if (index == pictureFrame) decoded.assign(rgb, rgb + pictureBytes);
  });
  ASSERT_EQ(decoded.size(), pictureBytes);
  std::vector<double> difference;
  DrawSceneFrames(pictureFrame - 1, pictureFrame + 1, [&](long, const std::vector<unsigned char>& rgb) {
    difference.push_back(MeanDifference(decoded.data(), rgb.data()));
  });
  ASSERT_EQ(difference.size(), 3u);
  EXPECT_LT(difference[1], 2.5) << "mean difference per channel against the same frame; against its neighbours "
                                << difference[0] << " and " << difference[2];
  EXPECT_LT(difference[1] * 1.3, difference[0]) << "the previous frame fits about as well";
  EXPECT_LT(difference[1] * 1.3, difference[2]) << "the next frame fits about as well";
}

TEST(Recording, PicturesAreBlackUntilTheOpeningDelayHasPassed) {
  std::vector<int> brightest;
  std::vector<long> lit;
  DecodePictures(clipVideo, firstSceneFrame + 1, [&](long, const unsigned char* rgb) {
    int most = 0;
    long count = 0;
    for (size_t i = 0; i < pictureBytes; ++i) {
      most = std::max(most, int(rgb[i]));
      count += rgb[i] > 48;
    }
    brightest.push_back(most);
    lit.push_back(count);
  });
  ASSERT_EQ(long(brightest.size()), firstSceneFrame + 1);
  for (long frame = 0; frame < firstSceneFrame; ++frame)
    ASSERT_LE(brightest[size_t(frame)], 2) << "frame " << frame << " is not black";
  EXPECT_GT(lit[size_t(firstSceneFrame)], 100000) << "the scene does not start on frame " << firstSceneFrame;
}

TEST(Recording, SoundIsSilentUntilTheSceneStartsThenThePlayersRenderInStep) {
  const std::vector<short> decoded = DecodeSound(clipVideo);
  const long start = firstSceneFrame * soundFramesPerPicture;
  const long total = clipFrames * soundFramesPerPicture;
  ASSERT_GE(long(decoded.size() / 2), total);
  // AAC codes sound in overlapping blocks of 2048 frames, so the first notes may reach back into the last
  // block before them as a faint pre-echo; everything before that is digital silence.
  constexpr long codingBlock = 2048;
  for (long i = 0; i < 2 * (start - codingBlock); ++i)
    ASSERT_EQ(decoded[size_t(i)], 0) << "sound at frame " << i / 2 << ", before the music starts";

  // After the start the track is the module as libxmp plays it on its own, begun at the first frame past
  // the delay: of all nearby offsets, none fits better than the exact one, second after second.
  const std::vector<short> music = RenderStoredMusic(total - start);
  constexpr long window = 22050;  // half a second
  constexpr long search = 300;    // frames either way
  for (long from = 0; from + window + search <= total - start; from += window) {
    const double exact = Likeness(&decoded[size_t(2 * (start + from))], &music[size_t(2 * from)], window);
    EXPECT_GT(exact, 0.97) << "the music " << double(from) / 44100 << " s in";
    for (long offset = -search; offset <= search; offset += 1) {
      if (offset == 0) continue;
      const double shifted =
          Likeness(&decoded[size_t(2 * (start + from + offset))], &music[size_t(2 * from)], window);
      ASSERT_LT(shifted, exact) << "an offset of " << offset << " frames fits better, " << double(from) / 44100
                                << " s into the music";
    }
  }
}
