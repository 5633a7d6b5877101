// The scene host on a real GL context: texture orientation, the opening delay, the overlay, keys and failures.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "app/shell.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"
#include "scene/snowfall.h"
#include "scene/sparkles.h"
#include "tests/support/gl_harness.h"
#include "tests/support/resource_tables.h"
#include "tests/support/test_bitmaps.h"
#include "tests/support/warning_boxes.h"

namespace {

// Blue, with a red top-left quarter and a green top-right quarter, so that a flip either way shows.
Rgb MarkedCorners(int column, int row, int size) {
  const bool top = row >= size / 2, left = column < size / 2;
  if (!top) return Rgb{0, 0, 255};
  return left ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
}

class SceneHost : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRecordingBoxes();
    ASSERT_TRUE(OpenGlHarness(&harness));
  }
  void TearDown() override {
    ShutdownScene();
    CloseGlHarness(&harness);
    UseEmbeddedResources();
    UseSystemClock();
  }
  GlHarness harness{};
};

bool AllBlack(const Frame& frame) {
  for (unsigned char value : frame.rgb)
    if (value != 0) return false;
  return true;
}

}  // namespace

TEST_F(SceneHost, TexturesAreTheRightWayUpAndRound) {
  PlantBitmap(116, WriteBitmapFile(64, 64, [](int column, int row) { return MarkedCorners(column, row, 64); }));
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  // Texture coordinates (0,0) at the bottom left of the window, as the scene's layers use them.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[1]);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(-1, -1);
  glTexCoord2f(1, 0), glVertex2f(1, -1);
  glTexCoord2f(1, 1), glVertex2f(1, 1);
  glTexCoord2f(0, 1), glVertex2f(-1, 1);
  glEnd();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  const Frame frame = ReadBackBuffer();
  const Rgb topLeft = frame.AtFromTop(100, 100), topRight = frame.AtFromTop(700, 100);
  const Rgb bottom = frame.AtFromTop(400, 500);
  EXPECT_GT(topLeft.r, 200);
  EXPECT_LT(topLeft.g + topLeft.b, 40);
  EXPECT_GT(topRight.g, 200);
  EXPECT_LT(topRight.r + topRight.b, 40);
  EXPECT_GT(bottom.b, 200);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SceneHost, FramesStayBlackUntilTheOpeningDelayHasPassed) {
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  SetTestTickCount(sceneStartTick + 3000u);  // exactly the end of the delay: still black
  DrawScene();
  EXPECT_TRUE(AllBlack(ReadBackBuffer()));
  EXPECT_EQ(musicStarted, 0);
  SetTestTickCount(sceneStartTick + 3001u);
  DrawScene();
  EXPECT_FALSE(AllBlack(ReadBackBuffer()));
  EXPECT_EQ(musicStarted, 1);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SceneHost, OpeningDelayEndsAcrossTheTickWrap) {
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  // Once past the delay the scene keeps drawing, also when the tick count has wrapped since the start.
  SetTestTickCount(sceneStartTick + 0x80000000u);
  DrawScene();
  EXPECT_FALSE(AllBlack(ReadBackBuffer()));
}

TEST_F(SceneHost, FrameRateOverlaySitsInTheTopLeftCorner) {
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  PassOpeningDelay();
  showFrameRate = 1;
  UpdateScene();
  DrawScene();
  const Frame with = ReadBackBuffer();
  showFrameRate = 0;
  UpdateScene();
  DrawScene();
  const Frame without = ReadBackBuffer();
  // The overlay alone: the white pixels of the corner that the next frame, drawn without it, does not have.
  int left = 800, right = -1, top = 600, bottom = -1;
  const auto white = [](Rgb pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; };
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      if (white(with.AtFromTop(x, y)) && !white(without.AtFromTop(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  ASSERT_GE(right, 0) << "no white overlay text found";
  EXPECT_GE(left, 2);
  EXPECT_LE(left, 12);           // " FPS" starts with a space of one character
  EXPECT_NEAR(bottom, 10, 2);    // the text stands on a baseline about 10 pixels below the top
  EXPECT_GE(bottom - top, 5);    // capitals, not a line of dots
  EXPECT_GT(right - left, 40);   // " FPS :  0" is nine characters wide
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SceneHost, KeysDuringTheOpeningDelay) {
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  SetTestTickCount(sceneStartTick + 100u);
  keepRunning = 1;
  harness.keys.down['F'] = 1;
  UpdateScene();
  EXPECT_EQ(showFrameRate, 1);
  EXPECT_EQ(harness.keys.down['F'], 0);
  harness.keys.down[VK_ESCAPE] = 1;
  UpdateScene();
  EXPECT_EQ(keepRunning, 0);  // Escape quits in the delay as later on
  EXPECT_EQ(harness.keys.down[VK_ESCAPE], 0);
  DrawScene();
  EXPECT_TRUE(AllBlack(ReadBackBuffer()));  // the overlay waits for the delay too
}

TEST_F(SceneHost, MissingPictureIsReportedOnceAndQuits) {
  HideResource(resourceTypeBitmap, 121);
  keepRunning = 1;
  EXPECT_EQ(InitScene(&harness.record, &harness.keys), 0);
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].text, "Error Loading Textures !");
  EXPECT_EQ(RecordedBoxes()[0].caption, harness.record.title);
  EXPECT_EQ(keepRunning, 0);
}

// A slow frame catches up with steps that draw nothing: every element moves as in drawn frames, the sparkles draw the
// same numbers from the generator, and the frame after them is the one a frame a step draws. Three steps a frame,
// across the end of the opening crossing (step 400), where the fountain steps twice in one step of the scene.
TEST_F(SceneHost, StepsWithoutDrawingMoveTheSceneAsDrawnFramesDo) {
  constexpr uint32_t seed = 20241220u;
  constexpr int stepsPerFrame = 3, lastStep = 450;
  const auto isCompared = [](int step) {
    return step % stepsPerFrame == 0 && (step % 30 == 0 || (step >= 396 && step <= 408));
  };
  struct Run {
    std::vector<uint64_t> frames;  // the checksums of the compared steps' frames
    std::vector<Sparkle> sparkles;
    std::vector<Snowflake> flakes;
    GreetingSequence sequence;
    float angle, spin;
    int nextRandom;
  };
  const auto run = [&](int stepsEachFrame) {
    ResetSceneToStart();
    SetTestTickCount(seed);
    EXPECT_EQ(InitScene(&harness.record, &harness.keys), 1);
    PassOpeningDelay();
    musicStarted = 1;
    Run result{};
    for (int step = stepsEachFrame; step <= lastStep; step += stepsEachFrame) {
      UpdateScene();
      for (int extra = 1; extra < stepsEachFrame; ++extra) StepScene();
      DrawScene();
      if (!isCompared(step)) continue;
      const Frame frame = ReadBackBuffer();
      uint64_t checksum = 14695981039346656037ull;
      for (unsigned char value : frame.rgb) checksum = (checksum ^ value) * 1099511628211ull;
      result.frames.push_back(checksum);
    }
    result.sparkles.assign(std::begin(Sparkles), std::end(Sparkles));
    result.flakes.assign(std::begin(Snowflakes), std::end(Snowflakes));
    result.sequence = greeting;
    result.angle = panoramaAngle;
    result.spin = sparkleSpin;
    result.nextRandom = NextStandardRandom();  // the generator stands where both runs left it
    ShutdownScene();
    return result;
  };
  const Run everyStep = run(1);
  const Run caughtUp = run(stepsPerFrame);
  EXPECT_EQ(sceneStepCount, uint64_t(lastStep));
  ASSERT_EQ(caughtUp.frames.size(), everyStep.frames.size());
  for (size_t i = 0; i < everyStep.frames.size(); ++i) EXPECT_EQ(caughtUp.frames[i], everyStep.frames[i]) << i;
  EXPECT_EQ(std::memcmp(caughtUp.sparkles.data(), everyStep.sparkles.data(), sizeof Sparkles), 0);
  EXPECT_EQ(std::memcmp(caughtUp.flakes.data(), everyStep.flakes.data(), sizeof Snowflakes), 0);
  EXPECT_EQ(std::memcmp(&caughtUp.sequence, &everyStep.sequence, sizeof(GreetingSequence)), 0);
  EXPECT_EQ(caughtUp.sequence.greetingPhase, 1);
  EXPECT_EQ(caughtUp.angle, everyStep.angle);
  EXPECT_EQ(caughtUp.spin, everyStep.spin);
  EXPECT_EQ(caughtUp.nextRandom, everyStep.nextRandom);
}
