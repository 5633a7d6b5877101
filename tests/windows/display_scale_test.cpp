// The Win32 backend's scale from the program's 96-DPI pixels to the screen's: identity at 100 %, whole pixels of
// the program for every point of the screen, repaint rectangles that cover every screen pixel they touch.
#include "platform/win32/display_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayScale, PointsFallInTheProgramPixelTheyCover) {
  struct Case {
    int screen, dpi, program;
  };
  const Case cases[] = {
      {0, 96, 0},    {113, 96, 113}, {114, 96, 114},  // 100 %: the launcher's edge cases stay where they are
      {227, 192, 113}, {228, 192, 114}, {-1, 192, -1},  // 200 %: two screen pixels to one, left of the origin too
      {170, 144, 113}, {171, 144, 114}, {-2, 144, -2},  // 150 %: 113 covers 169.5 to 171
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " at " << c.dpi << " DPI");
    EXPECT_EQ(ToProgramPoint(c.screen, c.dpi), c.program);
  }
}

TEST(DisplayScale, SizesRoundAndRepaintRectanglesGrowToWholeScreenPixels) {
  EXPECT_EQ(ToScreenPixels(300, 96), 300);
  EXPECT_EQ(ToScreenPixels(154, 192), 308);
  EXPECT_EQ(ToScreenPixels(154, 144), 231);
  EXPECT_EQ(ToProgramPixels(1200, 144), 800);
  EXPECT_EQ(ToProgramPixels(1599, 192), 800);

  const RECT modeRows{110, 47, 191, 98};
  const RECT at96 = ToScreenRect(modeRows, 96);
  EXPECT_EQ(at96.left, 110);
  EXPECT_EQ(at96.top, 47);
  EXPECT_EQ(at96.right, 191);
  EXPECT_EQ(at96.bottom, 98);
  const RECT at144 = ToScreenRect(modeRows, 144);  // 165, 70.5, 286.5, 147
  EXPECT_EQ(at144.left, 165);
  EXPECT_EQ(at144.top, 70);
  EXPECT_EQ(at144.right, 287);
  EXPECT_EQ(at144.bottom, 147);

  EXPECT_TRUE(IsWholeScale(96));
  EXPECT_TRUE(IsWholeScale(192));
  EXPECT_FALSE(IsWholeScale(144));
}

TEST(DisplayScale, AWindowKeepsItsOuterSizeAt100PercentAndScalesItsClientAreaAbove) {
  const SIZE same = OuterSizeOnScreen(816, 639, WS_OVERLAPPEDWINDOW, WS_EX_APPWINDOW, 96);
  EXPECT_EQ(same.cx, 816);
  EXPECT_EQ(same.cy, 639);
  // A popup has no frame: all of it is client area.
  const SIZE popup = OuterSizeOnScreen(320, 240, WS_POPUP, 0, 192);
  EXPECT_EQ(popup.cx, 640);
  EXPECT_EQ(popup.cy, 480);
  // A framed window: its client area doubles, its frame is the one at 192 DPI.
  const RECT frame = ProgramFrame(WS_OVERLAPPEDWINDOW, 0);
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  const SIZE framed = OuterSizeOnScreen(800 + frameWidth, 600 + frameHeight, WS_OVERLAPPEDWINDOW, 0, 192);
  EXPECT_GT(framed.cx, 1600);
  EXPECT_GT(framed.cy, 1200);
  EXPECT_LT(framed.cx - 1600, 4 * frameWidth);
  EXPECT_LT(framed.cy - 1200, 4 * frameHeight);
}

}  // namespace
