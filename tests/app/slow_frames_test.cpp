// Frames slower than 60 a second: the program's own frame loop, on a test clock that makes every frame take as long
// as the case says, shows the banner and the first greeting line uncovered when a 60 Hz run does.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/shell.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/window_system.h"
#include "scene/frame_rate.h"
#include "scene/scene_host.h"
#include "tests/scene/greeting_scene.h"

namespace {

constexpr double stepMilliseconds = 1000.0 / 60.0;

// When each sight first shows, in milliseconds on the test clock after the scene's first frame; -1 until it does.
struct Sights {
  double bannerWhole = -1;
  double lineWhole = -1;
};

bool IsBanner(Rgb pixel) { return IsColour(pixel, bannerColour); }
bool IsLineGlyph(Rgb pixel) { return IsLit(pixel) && !IsColour(pixel, billboardColour); }

// The rightmost column the line's glyphs reach; the banner's columns (as the planted pictures draw them).
int LineRight(const Frame& frame) { return FindBox(frame, 40, 55, IsLineGlyph).right; }
bool BannerWhole(const Frame& frame) {
  const PixelBox banner = FindBox(frame, 515, 585, IsBanner);
  return !banner.Empty() && banner.left <= 79 && banner.right >= 720;
}

// Only the rows the sights are looked for in, read back from the frame just drawn; the rest stays black.
Frame ReadSightRows() {
  Frame frame;
  frame.width = displayWidth;
  frame.height = displayHeight;
  frame.rgb.resize(size_t(frame.width) * size_t(frame.height) * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (const std::array<int, 2>& rows : {std::array{40, 55}, std::array{515, 585}})
    glReadPixels(0, rows[0], frame.width, rows[1] - rows[0] + 1, GL_RGB, GL_UNSIGNED_BYTE,
                 frame.rgb.data() + size_t(rows[0]) * size_t(frame.width) * 3);
  return frame;
}

// The frame loop's frames, seen at each buffer swap.
struct SwapWatch {
  bool on = false;
  uint32_t frameMilliseconds = 0;
  uint32_t firstTick = 0;
  int swaps = 0;
  int wholeLineRight = 0;  // the line's right end once it is uncovered whole
  Sights sights;
  PlatformWindow* window = nullptr;
};
SwapWatch watch;

void NoteSights(const Frame& frame, double at, int wholeLineRight, Sights* sights) {
  if (sights->bannerWhole < 0 && BannerWhole(frame)) sights->bannerWhole = at;
  if (sights->lineWhole < 0 && wholeLineRight > 0 && LineRight(frame) >= wholeLineRight) sights->lineWhole = at;
}

}  // namespace

// The frame loop's swaps come here first: the frame is looked at, and the test clock moves on by a frame's time.
extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (watch.on) {
    if (watch.swaps++ == 0) watch.firstTick = ReadTickCount();
    NoteSights(ReadSightRows(), double(ReadTickCount() - watch.firstTick), watch.wholeLineRight, &watch.sights);
    AdvanceTestTickCount(watch.frameMilliseconds);
    const bool seenAll = watch.sights.bannerWhole >= 0 && watch.sights.lineWhole >= 0;
    if (seenAll || watch.swaps > 2000) PostWindowMessage(watch.window, WM_QUIT, 0, 0);
  }
  real(window);
}

namespace {

// The 60 Hz run, as the recorder draws it: one step a frame, frame n at n sixtieths of a second.
Sights SightsAtSixtyFrames(int* wholeLineRight) {
  GlHarness harness{};
  EXPECT_TRUE(StartGreetingScene(&harness));
  Sights sights;
  std::vector<int> lineRights;
  // The opening crossing (400 frames) and the first line's, well past where the billboard leaves the view.
  for (int frame = 0; frame < 400 + 300; ++frame) {
    UpdateScene();
    DrawScene();
    const Frame drawn = ReadSightRows();
    if (sights.bannerWhole < 0 && BannerWhole(drawn)) sights.bannerWhole = frame * stepMilliseconds;
    lineRights.push_back(LineRight(drawn));
  }
  StopGreetingScene(&harness);
  *wholeLineRight = *std::max_element(lineRights.begin(), lineRights.end());
  for (size_t frame = 0; frame < lineRights.size(); ++frame)
    if (lineRights[frame] >= *wholeLineRight) {
      sights.lineWhole = double(frame) * stepMilliseconds;
      break;
    }
  return sights;
}

}  // namespace

TEST(SlowFrames, TheSceneKeepsItsPaceWhenFramesTakeLonger) {
  int wholeLineRight = 0;
  const Sights atSixty = SightsAtSixtyFrames(&wholeLineRight);
  ASSERT_GT(atSixty.bannerWhole, 100 * stepMilliseconds);
  ASSERT_GT(atSixty.lineWhole, 400 * stepMilliseconds);

  // Frames of 50 ms, 20 a second, each three steps of the scene's time: a sight shows on the first frame at or
  // after its moment, at most two steps late.
  GlHarness harness{};
  ASSERT_TRUE(StartGreetingScene(&harness));
  watch = SwapWatch{true, 50, 0, 0, wholeLineRight, Sights{}, harness.record.window};
  keepRunning = 1;
  const uint64_t countedBefore = frameRate.frameCount;
  RunFrameLoop(&harness.record);
  watch.on = false;
  // The frame-rate overlay counts the frames drawn, not the steps taken.
  EXPECT_EQ(frameRate.frameCount - countedBefore, uint64_t(watch.swaps));
  StopGreetingScene(&harness);

  const double twoSteps = 2 * stepMilliseconds + 0.5;  // the test clock counts whole milliseconds
  EXPECT_GE(watch.sights.bannerWhole, atSixty.bannerWhole - 0.5);
  EXPECT_LE(watch.sights.bannerWhole, atSixty.bannerWhole + twoSteps)
      << "the banner was uncovered " << watch.sights.bannerWhole << " ms after the scene began, at 60 frames a second "
      << atSixty.bannerWhole << " ms";
  EXPECT_GE(watch.sights.lineWhole, atSixty.lineWhole - 0.5);
  EXPECT_LE(watch.sights.lineWhole, atSixty.lineWhole + twoSteps)
      << "the first line was uncovered " << watch.sights.lineWhole << " ms after the scene began, at 60 frames a "
      << "second " << atSixty.lineWhole << " ms";
}
