// The sparkle fountain: spawn ranges and draws, the respawn threshold, the colour, its drawing and GL state.
#include "scene/sparkles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <vector>

#include "platform/gl.h"
#include "platform/random.h"
#include "scene/random_range.h"
#include "scene/scene_textures.h"
#include "tests/scene/greeting_scene.h"

namespace {

// A life from which one step lands exactly on 1.0, and the largest from which it stays below.
float LifeStepsOnto(bool exactlyOne) {
  float life = 1.0f - sparkleLifeStep;
  for (int ulps = 0; ulps < 64; ++ulps) life = std::nextafter(life, 0.0f);
  for (int ulps = 0; ulps < 128; ++ulps, life = std::nextafter(life, 1.0f)) {
    const float next = life + sparkleLifeStep;
    if (exactlyOne ? next == 1.0f : next < 1.0f && std::nextafter(life, 1.0f) + sparkleLifeStep >= 1.0f) return life;
  }
  return -1.0f;
}

}  // namespace

TEST(Sparkles, BornAgainWhenLifeReachesExactlyOne) {
  const struct {
    const char* name;
    float life;
    bool bornAgain;
  } cases[] = {
      {"steps onto 1.0", LifeStepsOnto(true), true},
      {"stays just below 1.0", LifeStepsOnto(false), false},
      {"steps past 1.0", 0.999f, true},
  };
  SeedStandardRandom(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.life, 0.0f);
    Sparkles[0] = Sparkle{100.0f, 100.0f, 0.0f, c.life, 0.5f, -7.0f, 1.0f, 1.0f, 1.0f};
    UpdateSparkles();
    // y never changes between spawns: only a new spawn brings it into the fountain.
    EXPECT_EQ(Sparkles[0].y != 100.0f, c.bornAgain);
    if (c.bornAgain) {
      EXPECT_GE(Sparkles[0].life, 0.1f);
      EXPECT_LE(Sparkles[0].life, 1.0f);
    } else {
      EXPECT_EQ(Sparkles[0].life, c.life + sparkleLifeStep);
    }
  }
}

// Every field of every spawn lies in its range and reaches close to both its ends; the first generation drifts
// slower than later ones.
TEST(Sparkles, SpawnRangesAtStartAndAtRespawn) {
  const struct {
    const char* name;
    std::function<void()> spawn;
    DrawnRange drift;
  } cases[] = {
      {"start", [] { InitSparkles(); }, startDriftRange},
      {"respawn",
       [] {
         for (Sparkle& sparkle : Sparkles) sparkle.life = 1.0f;
         UpdateSparkles();
       },
       respawnDriftRange},
  };
  ASSERT_LT(startDriftRange.high, respawnDriftRange.high);
  SeedStandardRandom(12345);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float highestDrift = 0.0f;
    float lowest[9], highest[9];
    std::fill(std::begin(lowest), std::end(lowest), 1e9f);
    std::fill(std::begin(highest), std::end(highest), -1e9f);
    for (int round = 0; round < 30; ++round) {
      c.spawn();
      for (const Sparkle& sparkle : Sparkles) {
        const float fields[9] = {sparkle.x, sparkle.y,   sparkle.driftSpeed, sparkle.life, sparkle.shapeChoice,
                                 sparkle.z, sparkle.red, sparkle.green,      sparkle.blue};
        for (int f = 0; f < 9; ++f) {
          lowest[f] = std::min(lowest[f], fields[f]);
          highest[f] = std::max(highest[f], fields[f]);
        }
      }
    }
    highestDrift = highest[2];
    const DrawnRange ranges[9] = {sparkleOffsetRange, sparkleOffsetRange, c.drift,
                                  sparkleLifeRange,   sparkleShapeRange,  sparkleDepthRange,
                                  sparkleColourRange, sparkleColourRange, sparkleColourRange};
    float low[9], high[9];
    for (int f = 0; f < 9; ++f) {
      low[f] = std::min(ranges[f].low, ranges[f].high);
      high[f] = std::max(ranges[f].low, ranges[f].high);
    }
    for (int f = 0; f < 9; ++f) {
      SCOPED_TRACE(f);
      EXPECT_GE(lowest[f], low[f]);
      EXPECT_LE(highest[f], high[f]);
      // 3000 draws reach close to both ends of every range.
      EXPECT_LT(lowest[f] - low[f], 0.02f * (high[f] - low[f]));
      EXPECT_LT(high[f] - highest[f], 0.02f * (high[f] - low[f]));
    }
    EXPECT_GT(highestDrift, c.drift.high - 0.01f);
  }
}

// Each spawn takes one draw per field and no more: the scene's later draws, and so its runs from a seed, depend on
// that count. Each sparkle is born from draws of its own, so no two start alike.
TEST(Sparkles, EachSpawnTakesOneDrawAField) {
  constexpr int fields = int(sizeof(Sparkle) / sizeof(float));
  SeedStandardRandom(99);
  for (int i = 0; i < sparkleCount * fields; ++i) NextStandardRandom();
  const int afterInit = NextStandardRandom();
  SeedStandardRandom(99);
  InitSparkles();
  EXPECT_EQ(NextStandardRandom(), afterInit);
  for (int i = 1; i < sparkleCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Sparkles[i].x == Sparkles[i - 1].x && Sparkles[i].y == Sparkles[i - 1].y);
  }
}

TEST(Sparkles, ColourIsBaseLessLifeWithNothingBelowZero) {
  const struct {
    float base, life, drawn;
  } cases[] = {
      {1.4f, 0.1f, 1.3f},  // above 1: passed on as it is
      {1.0f, 0.4f, 0.6f},
      {0.9f, 0.9f, 0.0f},   // exactly 0
      {0.9f, 0.95f, 0.0f},  // below 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " - " << c.life);
    const Sparkle sparkle{0, 0, 0, c.life, 0, 0, c.base, 1.4f, 0.5f};
    float colour[3];
    FadeSparkleColour(sparkle, colour);
    EXPECT_NEAR(colour[0], c.drawn, 1e-6f);
    EXPECT_GE(colour[0], 0.0f);
    EXPECT_NEAR(colour[1], 1.4f - c.life, 1e-6f);
  }
}

class SparkleFountain : public ::testing::Test {
 protected:
  void SetUp() override {
    // The star white, the glow black.
    ASSERT_TRUE(StartGreetingScene(&harness, CalendarDate{2024, 6, 1}, Rgb{255, 255, 255}));
  }
  void TearDown() override { StopGreetingScene(&harness); }
  GlHarness harness{};
};

// One sparkle left bright at the anchor: it adds its colour weighted by itself, with a dark channel
// drawn as nothing; every other sparkle has faded to black.
TEST_F(SparkleFountain, DrawsAroundTheAnchorAddingItsColourWeightedByItself) {
  for (Sparkle& sparkle : Sparkles) sparkle = Sparkle{0, 0, 0, 0.9f, 0.5f, -5.0f, 0.9f, 0.9f, 0.9f};
  Sparkles[0] = Sparkle{0, 0, 0, 0.6f, 0.5f, -5.0f, 1.4f, 1.4f, 0.5f};  // blue base below its life
  glViewport(0, 0, 800, 600);
  glClear(GL_COLOR_BUFFER_BIT);
  glLoadIdentity();
  StepSparkleFountain();
  DrawSparkleCloud(2.0f, 1.0f, -10.0f);
  const Frame frame = ReadBackBuffer();

  // The sparkle sits 5 fountain units (1.5 eye units) behind the anchor.
  const double depth = 11.5, halfHeight = depth * std::tan(22.5 * std::numbers::pi / 180.0);
  const int column = int(400.0 + 2.0 / (halfHeight * 4.0 / 3.0) * 400.0);
  const int row = int(300.0 + 1.0 / halfHeight * 300.0);
  const float level = 1.4f - 0.605f;  // its life after this call's step
  const Rgb centre = frame.At(column, row);
  EXPECT_NEAR(centre.r, 255.0 * level * level, 3.0);
  EXPECT_NEAR(centre.g, 255.0 * level * level, 3.0);
  EXPECT_EQ(centre.b, 0);
  // A quad of half-size 0.33 eye units: about 21 pixels each way, turned by 2 degrees.
  const PixelBox box = FindBox(frame, 0, 599, IsLit);
  EXPECT_NEAR(box.right - box.left, 2 * 0.33 / (halfHeight * 4.0 / 3.0) * 400.0, 3.0);
  EXPECT_NEAR((box.right + box.left) / 2.0, column, 2.0);
  EXPECT_NEAR((box.top + box.bottom) / 2.0, row, 2.0);
  if (HasFailure()) SaveFrame(frame, "fountain.ppm");
}

// Sparkles wholly outside the view are left out of the drawing; one that reaches into the view by a few pixels past
// any of its four edges still shows them, and one just out of reach shows nothing.
TEST_F(SparkleFountain, ASparkleReachingIntoTheViewShowsAtItsEdge) {
  // The anchor at depth 10 and the sparkle 5 fountain units (1.5 eye units) behind it: the view there reaches
  // halfWidth and halfHeight eye units from its centre, and the sparkle 0.33 (plus a little for its turn).
  const double depth = 11.5, halfHeight = depth * std::tan(22.5 * std::numbers::pi / 180.0);
  const double halfWidth = halfHeight * 4.0 / 3.0;
  const struct {
    const char* name;
    double x, y;  // eye units from the middle of the view
    bool shows;
  } cases[] = {
      {"past the left edge", -halfWidth - 0.25, 0.0, true},
      {"past the right edge", halfWidth + 0.25, 0.0, true},
      {"past the top edge", 0.0, halfHeight + 0.25, true},
      {"past the bottom edge", 0.0, -halfHeight - 0.25, true},
      {"out of reach right", halfWidth + 0.6, 0.0, false},
      {"out of reach below", 0.0, -halfHeight - 0.6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (Sparkle& sparkle : Sparkles) sparkle = Sparkle{0, 0, 0, 0.9f, 0.5f, -5.0f, 0.9f, 0.9f, 0.9f};
    Sparkles[0] = Sparkle{float(c.x / 0.3), float(c.y / 0.3), 0, 0.6f, 0.5f, -5.0f, 1.4f, 1.4f, 1.4f};
    glViewport(0, 0, 800, 600);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    StepSparkleFountain();
    DrawSparkleCloud(0.0f, 0.0f, -10.0f);
    const Frame frame = ReadBackBuffer();
    int lit = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) lit += IsLit(frame.At(x, y));
    if (!c.shows) {
      EXPECT_EQ(lit, 0);
      continue;
    }
    const PixelBox box = FindBox(frame, 0, 599, IsLit);
    EXPECT_GT(lit, 20);
    const int lowRow = std::min(box.top, box.bottom), highRow = std::max(box.top, box.bottom);
    EXPECT_TRUE(box.left == 0 || box.right == 799 || lowRow == 0 || highRow == 599)
        << "columns " << box.left << " to " << box.right << ", rows " << lowRow << " to " << highRow;
  }
}

TEST_F(SparkleFountain, LeavesTheStateTheNextLayerStartsFrom) {
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glColor3f(0.2f, 0.3f, 0.4f);
  GLfloat before[16], after[16], colour[4];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  const float spin = sparkleSpin;
  StepSparkleFountain();
  DrawSparkleCloud(0.0f, 0.0f, -15.0f);
  EXPECT_EQ(sparkleSpin, spin + sparkleSpinStep);
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(colour[i], 1.0f);
  EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_FALSE);
  GLint source = 0, destination = 0, bound = 0, shading = 0, arrays[3] = {};
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGetIntegerv(GL_SHADE_MODEL, &shading);
  glGetIntegerv(GL_VERTEX_ARRAY, &arrays[0]);
  glGetIntegerv(GL_COLOR_ARRAY, &arrays[1]);
  glGetIntegerv(GL_TEXTURE_COORD_ARRAY, &arrays[2]);
  EXPECT_EQ(source, GL_SRC_COLOR);
  EXPECT_EQ(destination, GL_ONE);
  EXPECT_EQ(GLuint(bound), SceneTextures[glowSlot]);  // the glows are drawn after the stars
  EXPECT_EQ(shading, GL_SMOOTH);
  for (const GLint enabled : arrays) EXPECT_EQ(enabled, GL_FALSE);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
