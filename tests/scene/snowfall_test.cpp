// The snowfall: start values from the seed, where the flakes are drawn, the motion and wrap rules, GL state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gl.h"
#include "scene/scene_textures.h"
#include "scene/snowfall.h"
#include "tests/scene/band_fixtures.h"

namespace {

constexpr Rgb white = {255, 255, 255};
// The Snowflakes array holds the layers one after another, each a block of flakesPerLayer entries;
// LayerOf relies on that grouping.
constexpr int flakeCount = snowLayerCount * flakesPerLayer;

// The runtime generator, written out here to check the scene's draws against it; the ranges are the scene's own.
struct Generator {
  // Holds the generator's whole state; the scene's seed goes in unchanged, so both sides start
  // from the same value.
  uint32_t state;
  float Range(float low, float high) {
    // Unsigned arithmetic wraps modulo 2^32, so the state advances the same way on every platform.
    state = state * 214013u + 2531011u;
    // Keeps bits 16 to 30 of the new state, giving a draw from 0 to 32767.
    const int r = int((state >> 16) & 0x7FFFu);
    // r = 0 gives low and r = 32767 gives high, so both ends can be reached; if low > high, the
    // range simply runs backwards.
    return low + (float(r) / 32767.0f) * (high - low);
  }
};

// The library's single-precision sine at run time: a constant folded by the compiler may round differently.
float Sine(float radians) {
  // The motion cases below compare floats exactly, so the expected sway has to come from this
  // run-time call.
  volatile float argument = radians;
  return std::sin(argument);
}

// Replays the scene's draws in the same order: layer by layer, flake by flake, and within a flake,
// six draws in field order. Any change to that order in the scene makes the exact comparison fail
// from the first flake it touches.
std::vector<Snowflake> StartingFlakes(uint32_t seed) {
  Generator generator{seed};
  std::vector<Snowflake> flakes;
  for (const SnowLayer& layer : snowLayers)
    for (int i = 0; i < flakesPerLayer; ++i) {
      Snowflake flake;
      // The start box is symmetric about the band's centre: x lies in [-startX, startX] of the
      // flake's own layer.
      flake.x = generator.Range(-layer.startX, layer.startX);
      flake.y = generator.Range(-layer.startY, layer.startY);
      flake.swayAmplitude = generator.Range(swayAmplitudeRange.low, swayAmplitudeRange.high);
      flake.swayPhase = generator.Range(swayPhaseRange.low, swayPhaseRange.high);
      flake.swayStep = generator.Range(swayStepRange.low, swayStepRange.high);
      flake.fallSpeed = generator.Range(layer.fallLow, layer.fallHigh);
      flakes.push_back(flake);
    }
  return flakes;
}

// Layers count from 1. With 100 flakes a layer, index 110 gives 110 / 100 + 1 = 2, which matches
// how the motion cases name their layers.
int LayerOf(int index) { return index / flakesPerLayer + 1; }

// A flake of layer k at (x, y) in snowfall space sits at eye (0.1 x, 0.1 y, -20 + 2.5 k).
WindowPoint FlakeInBand(double x, double y, int layer) { return ProjectInBand(0.1 * x, 0.1 * y, -20.0 + 2.5 * layer); }

// What one flake adds over black: the white glow tinted (0.86, 0.92, 1), weighted by itself.
Rgb FlakeColour() {
  // Red: 255 * 0.7396 = 188.6, rounded to 189. Green: 255 * 0.8464 = 215.8, rounded to 216. Blue
  // stays 255.
  return Rgb{int(std::lround(255 * 0.86 * 0.86)), int(std::lround(255 * 0.92 * 0.92)), 255};
}

// A lower bound rather than an exact match, so pixels where flakes overlap and add up still count
// as lit.
bool Lit(Rgb pixel) {
  const Rgb flake = FlakeColour();
  // With the rounded colour, a lit pixel needs r >= 186, g >= 213 and b >= 252.
  return pixel.r >= flake.r - 3 && pixel.g >= flake.g - 3 && pixel.b >= flake.b - 3;
}

// Only exact black counts as clear: any faint edge or glow pixel is not clear.
bool Clear(Rgb pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0; }

// Zeroes all six fields of every flake: no fall, no sway and no sway step. A test can then place
// just the flakes it checks.
void ParkAllFlakes() {
  for (Snowflake& flake : Snowflakes) flake = Snowflake{0, 0, 0, 0, 0, 0};
}

// Exact: every value is the same float arithmetic in the same order.
void ExpectSameFlake(const Snowflake& seen, const Snowflake& expected) {
  EXPECT_EQ(seen.x, expected.x);
  EXPECT_EQ(seen.y, expected.y);
  EXPECT_EQ(seen.swayAmplitude, expected.swayAmplitude);
  EXPECT_EQ(seen.swayPhase, expected.swayPhase);
  EXPECT_EQ(seen.swayStep, expected.swayStep);
  EXPECT_EQ(seen.fallSpeed, expected.fallSpeed);
}

// The same value seeds both the scene and the local Generator, so the two produce the same
// sequence of draws.
constexpr uint32_t seed = 20241224u;

// The band's fixture, under the name of what these tests cover.
class Snowfall : public BandTest {};

}  // namespace

TEST_F(Snowfall, SeededSceneStartsEveryFlakeFromTheGeneratorsDraws) {
  OpenScene(white, seed);  // the scene seeds the generator with the tick count
  const std::vector<Snowflake> expected = StartingFlakes(seed);
  for (int i = 0; i < flakeCount; ++i) {
    SCOPED_TRACE(testing::Message() << "flake " << i);
    ExpectSameFlake(Snowflakes[i], expected[size_t(i)]);
    // Stops at the first flake that differs; every later flake would differ too and only bury the
    // first report.
    if (HasFailure()) break;
  }
}

TEST_F(Snowfall, EveryFlakeIsDrawnWhereItsStepLeftIt) {
  OpenScene(white, seed);
  BeginBandFrame();
  // The step runs before the draw, so the positions read back afterwards are the ones that were
  // drawn.
  StepSnowfall();
  DrawSnowfall();
  const Frame frame = ReadBackBuffer();
  // The step itself is checked rule by rule below; here, where the flakes it left are drawn.
  const std::vector<Snowflake> flakes(Snowflakes, Snowflakes + flakeCount);

  // Each flake is a 2.2 x 2.2 quad around its stepped position; mark where each may have drawn.
  struct Box {
    // Window-space bounds of the quad, padded by one pixel, plus its centre point.
    double left, right, bottom, top, x, y;
  };
  std::vector<Box> boxes;
  // One byte per pixel of the 800 x 600 window, stored row by row; 1 marks a pixel that some flake
  // may have covered.
  std::vector<unsigned char> mayBeLit(800 * 600, 0);
  for (int i = 0; i < flakeCount; ++i) {
    const Snowflake& f = flakes[size_t(i)];
    // The corners lie at +/-1.1 snowfall units, half of the quad's 2.2-unit side.
    const WindowPoint low = FlakeInBand(f.x - 1.1, f.y - 1.1, LayerOf(i));
    const WindowPoint high = FlakeInBand(f.x + 1.1, f.y + 1.1, LayerOf(i));
    const WindowPoint centre = FlakeInBand(f.x, f.y, LayerOf(i));
    // The one-pixel margin on each side covers rounding where a quad's edge falls between pixels.
    const Box box{low.x - 1, high.x + 1, low.y - 1, high.y + 1, centre.x, centre.y};
    boxes.push_back(box);
    // Marking is clamped to the band's rows 100 to 499, so any light outside the band counts as
    // stray.
    for (int row = std::max(100, int(box.bottom)); row <= std::min(499, int(box.top)); ++row)
      for (int x = std::max(0, int(box.left)); x <= std::min(799, int(box.right)); ++x) mayBeLit[row * 800 + x] = 1;
  }

  int strayPixels = 0, litCentres = 0, isolatedChecked = 0;
  double litArea = 0, expectedArea = 0;
  for (int row = 0; row < 600; ++row)
    for (int x = 0; x < 800; ++x)
      if (!mayBeLit[row * 800 + x] && !Clear(frame.At(x, row))) ++strayPixels;
  EXPECT_EQ(strayPixels, 0) << "pixels drawn where no flake was predicted";

  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    const int x = int(box.x), row = int(box.y);
    // Integer truncation picks the pixel under the centre. The outermost row and column of the
    // band are skipped, since a flake there may be clipped.
    if (x < 1 || x > 798 || row < 101 || row > 498) continue;  // wrapped out of sight, or on the band's edge
    const Rgb seen = frame.At(x, row);
    EXPECT_TRUE(Lit(seen)) << "flake " << i << " at " << box.x << ", " << box.y << ": " << Describe(seen);
    ++litCentres;
    bool alone = true;
    // A flake counts as alone when no other flake's padded box overlaps its own; the loop ends at
    // the first overlap.
    for (size_t j = 0; j < boxes.size() && alone; ++j)
      alone = j == i || boxes[j].right < box.left || boxes[j].left > box.right || boxes[j].top < box.bottom ||
              boxes[j].bottom > box.top;
    if (alone) {
      // Under additive blending, an isolated flake's centre shows exactly one flake's colour; an
      // overlap would push it higher.
      EXPECT_TRUE(Near(seen, FlakeColour(), 3)) << "flake " << i << ": " << Describe(seen);
      ++isolatedChecked;
      // Its size: over many flakes the lit pixels add up to the quads' area.
      if (box.left < 0 || box.right > 800 || box.bottom < 100 || box.top > 500) continue;
      // Taking 2 off each side removes the padding: a padded box 12 x 12 expects 10 x 10 = 100 lit
      // pixels.
      expectedArea += (box.right - box.left - 2) * (box.top - box.bottom - 2);
      for (int y = int(box.bottom); y <= int(box.top); ++y)
        for (int column = int(box.left); column <= int(box.right); ++column) litArea += Lit(frame.At(column, y));
    }
  }
  // Lower bounds that keep the checks meaningful: a seed that left most flakes hidden or
  // overlapping would fail here, not pass quietly.
  EXPECT_GT(litCentres, 300);
  EXPECT_GT(isolatedChecked, 20);
  EXPECT_NEAR(litArea, expectedArea, 0.03 * expectedArea);
}

// Per the case data, the expected rules are: x wraps to the opposite side of its layer, y
// re-enters at 70, 60, 50 and 40 for layers 1 to 4, and a sway phase above 360 loses exactly 360
// while exactly 360 is kept.
TEST_F(Snowfall, FlakesMoveAndWrapAsTheRulesSay) {
  OpenScene(white);
  const struct {
    const char* rule;
    int index;
    Snowflake start;
    Snowflake expected;
  } cases[] = {
      // 3.7 + (0.2 + sway) would round one step lower: the drift is added first.
      {"drifts right by 0.2 plus the sway, falls by its speed", 150, {3.7f, 5, 0.05f, 1.0f, 0.03f, 0.17f},
       {(3.7f + 0.2f) + 0.05f * Sine(1.0f + 0.03f), 5.0f - 0.17f, 0.05f, 1.0f + 0.03f, 0.03f, 0.17f}},
      {"layer 1 passing window x 800 goes to -95, y only falls", 0, {96.6f, 3, 0, 0, 0, 0.1f},
       {-95, 3.0f - 0.1f, 0, 0, 0, 0.1f}},
      {"layer 1 just short of window x 800 stays", 1, {96.3f, 3, 0, 0, 0, 0.1f},
       {96.3f + 0.2f, 3.0f - 0.1f, 0, 0, 0, 0.1f}},
      {"left of window x 0 goes to +X", 250, {-70, 0, 0, 0, 0, 0.2f}, {65, -0.2f, 0, 0, 0, 0.2f}},
      {"layer 1 below window y 0 re-enters at 70", 10, {0, -109.5f, 0, 0, 0, 0.1f}, {0.2f, 70, 0, 0, 0, 0.1f}},
      {"layer 2 below window y 0 re-enters at 60", 110, {0, -94, 0, 0, 0, 0.15f}, {0.2f, 60, 0, 0, 0, 0.15f}},
      {"layer 3 below window y 0 re-enters at 50", 210, {0, -78.5f, 0, 0, 0, 0.2f}, {0.2f, 50, 0, 0, 0, 0.2f}},
      {"layer 4 below window y 0 re-enters at 40", 310, {0, -63, 0, 0, 0, 0.23f}, {0.2f, 40, 0, 0, 0, 0.23f}},
      {"layer 4 still above window y 0 keeps falling", 311, {0, -61.5f, 0, 0, 0, 0.23f},
       {0.2f, -61.5f - 0.23f, 0, 0, 0, 0.23f}},
      {"above window y 600 goes to -Y", 320, {0, 63.5f, 0, 0, 0, 0.23f}, {0.2f, -40, 0, 0, 0, 0.23f}},
      {"past the right edge and the bottom in one step", 20, {96.6f, -109.5f, 0, 0, 0, 0.1f},
       {-95, 70, 0, 0, 0, 0.1f}},
      {"sway phase past 360 drops by exactly 360", 30, {0, 0, 0.1f, 359.99f, 0.02f, 0.1f},
       {0.2f + 0.1f * Sine((359.99f + 0.02f) - 360.0f), -0.1f, 0.1f, (359.99f + 0.02f) - 360.0f, 0.02f, 0.1f}},
      {"sway phase of exactly 360 is kept", 40, {0, 0, 0.1f, 359.5f, 0.5f, 0.1f},
       {0.2f + 0.1f * Sine(360.0f), -0.1f, 0.1f, 360.0f, 0.5f, 0.1f}},
  };
  // Each case is checked alone: one flake placed, one step and draw, then an exact comparison.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // Parking again before each case clears the flake an earlier case placed.
    ParkAllFlakes();
    Snowflakes[c.index] = c.start;
    BeginBandFrame();
    StepSnowfall();
    // Both calls run before the read-back, as in a full frame, so the check covers whatever either
    // one changes.
    DrawSnowfall();
    ExpectSameFlake(Snowflakes[c.index], c.expected);
  }
}

TEST_F(Snowfall, FirstCallMovesBeforeDrawingAndAWrappedFlakeIsDrawnAtOnce) {
  OpenScene(white);
  // The parked flakes only drift by 0.2 per step from the centre, so they cannot light the
  // right-edge strip checked below.
  ParkAllFlakes();  // the parked flakes all stand at the band's centre
  const struct {
    const char* rule;
    int index;
    Snowflake start;
    float drawnX, drawnY;
  } cases[] = {
      {"past window x 800: drawn at x -95", 0, {96.6f, 0, 0, 0, 0, 0}, -95.0f, 0.0f},
      {"below window y 0: drawn at y 70", 10, {-50, -109.5f, 0, 0, 0, 0.1f}, -49.8f, 70.0f},
  };
  // Both flakes move in the same single step and draw.
  for (const auto& c : cases) Snowflakes[c.index] = c.start;
  BeginBandFrame();
  StepSnowfall();
  DrawSnowfall();
  const Frame frame = ReadBackBuffer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // The second case drifts from -50 to -49.8 and wraps from -109.5 to 70, so it should be lit
    // there in this very frame.
    const WindowPoint at = FlakeInBand(c.drawnX, c.drawnY, LayerOf(c.index));
    EXPECT_TRUE(Lit(frame.At(int(at.x), int(at.y)))) << Describe(frame.At(int(at.x), int(at.y)));
  }
  // The first case's start place is at the band's right edge: nothing is drawn there.
  for (int row = 100; row < 500; ++row)
    for (int x = 700; x < 800; ++x) ASSERT_TRUE(Clear(frame.At(x, row))) << "x " << x << ", row " << row;
}

TEST_F(Snowfall, ProjectToWindowUsesTheViewportAndMatricesInForce) {
  OpenScene(white);
  const struct {
    float translate[3];
    float point[3];
  } cases[] = {{{0, 0, 0}, {0, 0, -10}}, {{0, 0, 0}, {1.5f, -0.7f, -3}}, {{1, 2, -5}, {-4, 0.5f, 0}},
               {{0, 0, 0}, {-40, 25, -99}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "point " << c.point[0] << ", " << c.point[1] << ", " << c.point[2]);
    BeginBandFrame();
    // This extra translation is applied after the band frame's setup, so a projection that ignores
    // the current modelview would miss the expected point.
    glTranslatef(c.translate[0], c.translate[1], c.translate[2]);
    ProjectToWindow(c.point[0], c.point[1], c.point[2]);
    const WindowPoint expected = ProjectInBand(c.point[0] + c.translate[0], c.point[1] + c.translate[1],
                                               c.point[2] + c.translate[2]);
    // A thousandth of a pixel covers float rounding inside the projection.
    EXPECT_NEAR(projectedPoint[0], expected.x, 1e-3);
    EXPECT_NEAR(projectedPoint[1], expected.y, 1e-3);
    // Depth gets a much tighter tolerance than the window x and y.
    EXPECT_NEAR(projectedPoint[2], expected.z, 1e-6);
  }
}

// Each state is first set to the opposite of what is expected afterwards, so the draw must set it
// itself rather than inherit it.
TEST_F(Snowfall, SnowfallLeavesTheStateTheLaterLayersStartFrom) {
  OpenScene(white);
  BeginBandFrame();
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  GLint depthBefore = 0, depthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  glDisable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_ZERO);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glColor3f(0.3f, 0.6f, 0.9f);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[bannerSlot]);

  // Steps and draws exactly as in a frame, after the band frame's setup.
  StepSnowfall();
  DrawSnowfall();

  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  // An unchanged matrix and stack depth mean every push in the draw is matched by a pop.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "modelview element " << i;
  EXPECT_EQ(depthAfter, depthBefore);
  // The additive blend with source colour as weight, the texture on, depth test and lighting off,
  // and white as the current colour: the later layers draw on this state.
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint source = 0, destination = 0, bound = 0, mode = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(source, GL_SRC_COLOR);
  EXPECT_EQ(destination, GL_ONE);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[1], 1.0f);
  EXPECT_EQ(colour[2], 1.0f);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // Even though the banner texture was bound before the call, the glow texture is the one left
  // bound.
  EXPECT_EQ(GLuint(bound), SceneTextures[glowSlot]);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_MODULATE);  // left as the panorama restored it
  // Confirms that nothing in the step or the draw raised a GL error.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
