// Banner, greeting line, billboard and reveal mask on real pixels, with plain known pictures planted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"
#include "scene/sparkles.h"
#include "tests/scene/greeting_scene.h"

namespace {

// Window column of eye point x at the given depth, under the scene's 45 degree, 4:3 projection; and the row of y.
double ScreenX(double x, double depth) {
  const double halfWidth = depth * std::tan(22.5 * std::numbers::pi / 180.0) * 800.0 / 600.0;
  return 400.0 + x / halfWidth * 400.0;
}
double ScreenY(double y, double depth) {
  const double halfHeight = depth * std::tan(22.5 * std::numbers::pi / 180.0);
  return 300.0 + y / halfHeight * 300.0;
}

// The window's edges of a rectangle in eye units at a depth.
struct ScreenEdges {
  double left, right, bottom, top;
};
ScreenEdges EdgesOf(double left, double right, double bottom, double top, double depth) {
  return {ScreenX(left, depth), ScreenX(right, depth), ScreenY(bottom, depth), ScreenY(top, depth)};
}

// The banner's picture, and a whole line of lit glyph squares, as the scene places them.
ScreenEdges BannerEdges() {
  return EdgesOf(bannerPlace[0] - bannerHalfWidth, bannerPlace[0] + bannerHalfWidth, bannerPlace[1] - bannerHalfHeight,
                 bannerPlace[1] + bannerHalfHeight, -bannerPlace[2]);
}
ScreenEdges WholeLineEdges() {
  const double scale = GlyphTextScale(greetingLineSize);
  const double width = ((greetingTextLength - 1) * glyphAdvance + glyphSide) * scale;
  return EdgesOf(greetingLinePlace[0], greetingLinePlace[0] + width, greetingLinePlace[1],
                 greetingLinePlace[1] + glyphSide * scale, -greetingLinePlace[2]);
}

// The first and the last pixel whose centre lies inside edges; a box found on the frame is within a pixel of them.
int FirstPixel(double edge) { return int(std::lround(edge)); }
int LastPixel(double edge) { return int(std::lround(edge)) - 1; }
void ExpectBoxAt(const PixelBox& box, const ScreenEdges& edges) {
  EXPECT_NEAR(box.left, FirstPixel(edges.left), 1);
  EXPECT_NEAR(box.right, LastPixel(edges.right), 1);
  EXPECT_NEAR(box.bottom, FirstPixel(edges.bottom), 1);
  EXPECT_NEAR(box.top, LastPixel(edges.top), 1);
}

constexpr int upperStripLow = 500, upperStripHigh = 599;
constexpr int lowerStripLow = 0, lowerStripHigh = 99;
constexpr int allLitLine = 11;  // 35 full stops: every cell lit in the planted strip

// Where the billboard waits, past the end of its run, while a line fades.
float ParkedBillboardX() {
  float x = -15.0f;
  while (x < 25.0f) x = x + 0.1f;
  return x;
}

class GreetingPixels : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGreetingScene(&harness)); }
  void TearDown() override { StopGreetingScene(&harness); }
  // The greeting phase with `line` shown whole at `intensity` and the billboard parked out of view.
  static void ShowWholeLine(int line, float intensity) {
    greeting.greetingPhase = 1;
    greeting.lineFading = 1;
    greeting.billboardX = ParkedBillboardX();
    greeting.lineIndex = line;
    greeting.currentLine = GreetingLines[line];
    greeting.textIntensity = intensity;
  }
  GlHarness harness{};
};

bool IsBanner(Rgb pixel) { return IsColour(pixel, bannerColour); }
bool IsBillboard(Rgb pixel) { return IsColour(pixel, billboardColour); }

}  // namespace

TEST_F(GreetingPixels, BannerAndLineCoverTheirStrips) {
  ShowWholeLine(allLitLine, 1.0f);
  DrawScene();
  const Frame frame = ReadBackBuffer();

  const ScreenEdges bannerEdges = BannerEdges();
  ExpectBoxAt(FindBox(frame, upperStripLow, upperStripHigh, IsBanner), bannerEdges);
  EXPECT_TRUE(IsBanner(frame.At(400, int((bannerEdges.bottom + bannerEdges.top) / 2))));
  ExpectBoxAt(FindBox(frame, lowerStripLow, lowerStripHigh, IsLit), WholeLineEdges());
  if (HasFailure()) SaveFrame(frame, "banner_and_line.ppm");
}

TEST_F(GreetingPixels, BillboardRunsAlongTheUpperStripThenTheLowerOne) {
  const struct {
    int phase;
    int low, high;  // the strip it must stay in
  } cases[] = {{0, 503, 599}, {1, 1, 97}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    greeting.greetingPhase = c.phase;
    greeting.lineFading = 0;
    greeting.billboardX = 0.0f;
    DrawScene();
    const Frame frame = ReadBackBuffer();
    const PixelBox box = FindBox(frame, 0, 599, IsBillboard);
    EXPECT_NEAR(box.bottom, c.low, 1);
    EXPECT_NEAR(box.top, c.high, 1);
    EXPECT_NEAR(box.left, ScreenX(-1.0, 15.0), 1.5);
    EXPECT_NEAR(box.right, ScreenX(1.0, 15.0), 1.5);
  }
}

// As the billboard crosses, whatever lies right of its right edge stays black; everything left of its
// left edge shows. At the start of the crossing nothing shows; once it has left, everything does.
TEST_F(GreetingPixels, TheMaskUncoversBannerAndLineFromLeftToRight) {
  const struct {
    int phase;
    int low, high;    // rows inside the banner or line, where the mask and the billboard both reach
    int left, right;  // columns of the whole banner or line
    int slack;        // a line has gaps between glyphs
  } strips[] = {{0, 515, 585, FirstPixel(BannerEdges().left), LastPixel(BannerEdges().right), 2},
                {1, 40, 55, FirstPixel(WholeLineEdges().left), LastPixel(WholeLineEdges().right), 24}};
  const float crossing[] = {-15.0f, -8.0f, -6.0f, -2.0f, 2.0f, 6.0f, 10.0f};
  for (const auto& strip : strips) {
    for (float x : crossing) {
      SCOPED_TRACE(testing::Message() << "phase " << strip.phase << ", billboard at " << x);
      greeting.greetingPhase = strip.phase;
      greeting.lineFading = 0;
      greeting.textIntensity = 1.0f;
      greeting.currentLine = GreetingLines[allLitLine];
      greeting.billboardX = x;
      DrawScene();
      const Frame frame = ReadBackBuffer();
      const auto isContent = [&](Rgb p) { return strip.phase == 0 ? IsBanner(p) : IsLit(p) && !IsBillboard(p); };
      const PixelBox content = FindBox(frame, strip.low, strip.high, isContent);
      const PixelBox anything = FindBox(frame, strip.low, strip.high, IsLit);
      const PixelBox wholeStrip = strip.phase == 0 ? FindBox(frame, upperStripLow, upperStripHigh, IsLit)
                                                   : FindBox(frame, lowerStripLow, lowerStripHigh, IsLit);
      const double pictureLeft = ScreenX(x - 1.0, 15.0), pictureRight = ScreenX(x + 1.0, 15.0);
      if (pictureRight < 0.0) {  // not yet in view: the mask covers the whole strip
        EXPECT_TRUE(wholeStrip.Empty());
      } else if (pictureLeft > 800.0) {  // gone: the whole banner or line shows
        EXPECT_NEAR(content.left, strip.left, 1);
        EXPECT_NEAR(content.right, strip.right, 1);
      } else {
        if (pictureLeft > strip.left + strip.slack) {  // uncovered from the left edge up to the picture
          EXPECT_NEAR(content.left, strip.left, 1);
          EXPECT_GE(content.right, pictureLeft - strip.slack);
        }
        if (!content.Empty()) {
          EXPECT_LE(content.right, pictureLeft + 1.0);
        }
        EXPECT_NEAR(anything.right, pictureRight, 1.5);  // right of the picture: black
      }
      if (strip.phase == 0) {  // the lower strip stays empty during the opening
        EXPECT_TRUE(FindBox(frame, lowerStripLow, lowerStripHigh, IsLit).Empty());
      }
      if (HasFailure()) SaveFrame(frame, "reveal.ppm");
    }
  }
}

TEST_F(GreetingPixels, LineBrightnessFollowsTheIntensityDownToNothing) {
  float lastDrawn = 1.0f;  // the intensity of a line's last fading frame
  for (int step = 0; step < 40; ++step) lastDrawn = lastDrawn - 0.025f;
  ASSERT_GT(lastDrawn, 0.0f);
  const struct {
    float intensity;
    int lowest, highest;  // brightest channel in the lower strip
  } cases[] = {{1.0f, 250, 255}, {0.5f, 120, 135}, {lastDrawn, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.intensity);
    ShowWholeLine(allLitLine, c.intensity);
    DrawScene();
    const Frame frame = ReadBackBuffer();
    int brightest = 0;
    for (int row = lowerStripLow; row <= lowerStripHigh; ++row)
      for (int column = 0; column < frame.width; ++column) {
        const Rgb p = frame.At(column, row);
        brightest = std::max({brightest, p.r, p.g, p.b});
      }
    EXPECT_GE(brightest, c.lowest);
    EXPECT_LE(brightest, c.highest);
  }
}

// The line goes to the renderer in one draw when it lies well inside the view, and as its display lists otherwise:
// either way every pixel is the one the lists themselves put there, glyph by glyph, at every intensity of a fade.
// (A quad split along its other diagonal moves a last bit here and there, too rarely for this line to show it: the
// recorded frame checksums hold the scene to that.)
TEST_F(GreetingPixels, ALineShowsExactlyWhatItsGlyphListsDraw) {
  const struct {
    const char* name;
    float x;  // the line's left end at depth 80, where the view reaches 44 units either side
  } cases[] = {{"well inside the view", -43.0f}, {"across the left edge", -60.0f}, {"across the right edge", 5.0f}};
  const char* text = GreetingLines[allLitLine];
  const auto draw = [](auto&& drawLine) {
    glViewport(0, 0, 800, 600);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    drawLine();
    return ReadBackBuffer();
  };
  const auto drawLists = [text](float x, float intensity) {
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor3f(intensity, intensity, intensity);
    glTranslatef(x, -29.0f, -80.0f);
    const float scale = -0.03f + 0.1f;  // as DrawGlyphText forms it from the size
    glScalef(scale, scale, scale);
    glBindTexture(GL_TEXTURE_2D, SceneTextures[glyphStripSlot]);
    glListBase(glyphFontBase - 32);
    glCallLists(GLsizei(std::strlen(text)), GL_BYTE, text);
    glDisable(GL_BLEND);
    glPopMatrix();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (float intensity = 1.0f; intensity > 0.0f && !HasFailure(); intensity -= 0.025f) {
      SCOPED_TRACE(intensity);
      const Frame drawn = draw([&] { DrawGlyphText(c.x, -29.0f, -80.0f, -0.03f, intensity, text); });
      const Frame listed = draw([&] { drawLists(c.x, intensity); });
      if (intensity == 1.0f) {
        EXPECT_FALSE(FindBox(drawn, 0, 599, IsLit).Empty());
      }
      EXPECT_TRUE(drawn.rgb == listed.rgb);
      if (HasFailure()) SaveFrame(drawn, "line_drawn.ppm"), SaveFrame(listed, "line_listed.ppm");
    }
  }
}

// What each layer leaves is where the next one starts. Each starts from a state it must not rely on.
TEST_F(GreetingPixels, LayersLeaveTheStateTheNextOneStartsFrom) {
  greeting.greetingPhase = 1;
  const struct {
    const char* name;
    void (*draw)();
    GLboolean depthTestBefore, depthTestAfter;
  } layers[] = {
      {"banner", [] { DrawBanner(); }, GL_TRUE, GL_FALSE},
      {"billboard", [] { DrawBillboard(0.0f, -5.2f, -15.0f); }, GL_TRUE, GL_FALSE},
      // The glyph text leaves the depth test as it finds it.
      {"glyph text, depth test on", [] { DrawGlyphText(-43.0f, -29.0f, -80.0f, -0.03f, 0.5f, GreetingLines[0]); },
       GL_TRUE, GL_TRUE},
      {"glyph text, depth test off", [] { DrawGlyphText(-43.0f, -29.0f, -80.0f, -0.03f, 0.5f, GreetingLines[0]); },
       GL_FALSE, GL_FALSE},
  };
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.name);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glColor3f(0.2f, 0.3f, 0.4f);
    (layer.depthTestBefore ? glEnable : glDisable)(GL_DEPTH_TEST);
    GLfloat before[16], after[16], colour[4];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    layer.draw();
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_1D), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), layer.depthTestAfter);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_FALSE);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colour[i], 1.0f);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
  GLint listBase = 0;
  glGetIntegerv(GL_LIST_BASE, &listBase);
  EXPECT_EQ(GLuint(listBase), glyphFontBase - 32);
}

// The banner is chosen by the UTC date read when the scene started.
struct BannerDate {
  int month, day;
  bool lateSeason;
};
void PrintTo(const BannerDate& date, std::ostream* out) {
  *out << date.month << "/" << date.day << (date.lateSeason ? " late season" : " normal");
}

class BannerByDate : public ::testing::TestWithParam<BannerDate> {
 protected:
  void TearDown() override { StopGreetingScene(&harness); }
  GlHarness harness{};
};

TEST_P(BannerByDate, ShowsTheLateSeasonPictureFrom26To31December) {
  ASSERT_TRUE(StartGreetingScene(&harness, CalendarDate{2024, GetParam().month, GetParam().day}));
  greeting.greetingPhase = 1;  // the opening crossing is over: the banner shows whole
  DrawScene();
  const Rgb centre = ReadBackBuffer().At(400, 551);
  EXPECT_TRUE(IsColour(centre, GetParam().lateSeason ? lateSeasonBannerColour : bannerColour))
      << centre.r << "," << centre.g << "," << centre.b;
}

INSTANTIATE_TEST_SUITE_P(Dates, BannerByDate,
                         ::testing::Values(BannerDate{12, 26, true}, BannerDate{12, 31, true},
                                           BannerDate{12, 25, false}, BannerDate{12, 1, false},
                                           BannerDate{11, 26, false}, BannerDate{1, 26, false}),
                         [](const ::testing::TestParamInfo<BannerDate>& date) {
                           return "Month" + std::to_string(date.param.month) + "Day" + std::to_string(date.param.day);
                         });
