// A recording of a three-line greeting file read back: each line's travel shows that line's text, the fourth
// line's travel the first line again, and the file's title names the sender.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/greeting_file.h"
#include "platform/clock.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "tests/capture/media_readback.h"
#include "tests/support/gl_harness.h"
#include "tests/support/test_paths.h"
#include "tests/support/warning_boxes.h"

namespace {

const std::string video = std::string(GREETING_CLIP_FOLDER) + "/greeting.mp4";
const std::string greetingFile = SourcePath(GREETING_FILE);

// Line k's travel begins in frame 580 + 440 k: the opening crossing's last frame (181 + 399) begins line 0.
constexpr long firstLineFrame = 580;
constexpr long lineFrames = 440;
// So far into a line's travel that the billboard and the sparkles trailing it are well past the right edge.
constexpr int travelSteps = 394;
constexpr int stripTop = 500, stripBottom = 599;  // the strip below the band, in rows from the top

float BillboardAfter(int steps) {
  float x = -15.0f;
  for (int i = 0; i < steps; ++i) x = x + 0.1f;
  return x;
}

// The strip below the band with `line` shown at full intensity, drawn in this process on the real window.
std::vector<unsigned char> DrawLineStrip(const char* line) {
  greeting.greetingPhase = 1;
  greeting.lineFading = 0;
  greeting.textIntensity = 1.0f;
  greeting.billboardX = BillboardAfter(travelSteps);
  greeting.currentLine = line;
  DrawScene();
  const Frame frame = ReadBackBuffer();
  const std::vector<unsigned char> rgb = FlipRows(frame.rgb.data(), frame.width, frame.height);
  return std::vector<unsigned char>(rgb.begin() + long(stripTop) * pictureWidth * 3,
                                    rgb.begin() + long(stripBottom + 1) * pictureWidth * 3);
}

double MeanDifference(const std::vector<unsigned char>& a, const unsigned char* b) {
  double total = 0;
  for (size_t i = 0; i < a.size(); ++i) total += std::abs(int(a[i]) - int(b[i]));
  return total / double(a.size());
}

long LitPixels(const std::vector<unsigned char>& strip) {
  long lit = 0;
  for (size_t i = 0; i < strip.size(); i += 3) lit += strip[i] + strip[i + 1] + strip[i + 2] > 150;
  return lit;
}

}  // namespace

TEST(GreetingRecording, EachLinesTravelShowsItsTextAndTheFourthShowsTheFirstAgain) {
  GreetingText text{};
  std::string problem;
  ASSERT_EQ(ReadGreetingFile(greetingFile, &text, &problem), 1) << problem;
  ASSERT_EQ(text.lineCount, 3);

  setenv("SDL_AUDIODRIVER", "dummy", 1);  // the scene's music plays into SDL's silent device
  StartRecordingBoxes();
  GlHarness harness;
  ASSERT_EQ(OpenGlHarness(&harness), 1);
  ChooseGreeting(&text);
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  PassOpeningDelay();
  std::vector<std::vector<unsigned char>> expected;
  for (int line = 0; line < 3; ++line) expected.push_back(DrawLineStrip(text.lines[line]));
  ShutdownScene();
  ChooseGreeting(nullptr);
  CloseGlHarness(&harness);
  EXPECT_TRUE(RecordedBoxes().empty());
  for (int line = 0; line < 3; ++line) ASSERT_GT(LitPixels(expected[size_t(line)]), 200) << "line " << line;

  std::vector<long> frames;
  for (int slot = 0; slot < 4; ++slot) frames.push_back(firstLineFrame + slot * lineFrames + travelSteps);
  int decoded = 0;
  DecodeChosenPictures(video, frames, [&](long frame, const unsigned char* rgb) {
    const int slot = decoded++;
    SCOPED_TRACE("line slot " + std::to_string(slot) + ", frame " + std::to_string(frame));
    const unsigned char* strip = rgb + size_t(stripTop) * pictureWidth * 3;
    double difference[3];
    for (int line = 0; line < 3; ++line) difference[line] = MeanDifference(expected[size_t(line)], strip);
    const int shown = slot % 3;
    // H.264 blurs the glyphs a little; another line's text differs in whole letters.
    EXPECT_LT(difference[shown], 1.5);
    for (int line = 0; line < 3; ++line) {
      if (line == shown) continue;
      EXPECT_GT(difference[line], 3 * difference[shown]) << "line " << line << " fits as well";
    }
  });
  EXPECT_EQ(decoded, 4) << "the recording is too short";
}

TEST(GreetingRecording, FileTitleNamesTheSenderAndTheCommentTheGreeting) {
  auto container = ProbeFacts(video, "");
  EXPECT_EQ(container["TAG:title"], ".: Merry Christmas and Happy New Year from The Test Family :.");
  EXPECT_NE(container["TAG:comment"].find("--greeting " + greetingFile), std::string::npos) << container["TAG:comment"];
}
