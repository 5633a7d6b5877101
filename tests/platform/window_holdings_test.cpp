// What the window system keeps for a window and for the whole program: nothing left once a window is gone,
// and the screen saver refused only while the display window exists.
#include <gtest/gtest.h>

#include "platform/window_paint.h"
#include "platform/window_system.h"

namespace {

intptr_t PlainProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  return DefaultWindowProc(window, message, wParam, lParam);
}

class WindowHoldings : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartWindowSystem(), 1);
    const WindowClass skinned{"Skinned", PlainProc, 0, 0};
    const WindowClass display{"Display", PlainProc, 0, 1};
    ASSERT_EQ(RegisterWindowClass(&skinned), 1);
    ASSERT_EQ(RegisterWindowClass(&display), 1);
  }
  void TearDown() override {
    UnregisterWindowClass("Skinned");
    UnregisterWindowClass("Display");
    StopWindowSystem();
  }

  static PlatformWindow* Create(const char* className) {
    const WindowCreation creation{className, className, WS_OVERLAPPEDWINDOW, 0, 0, 0, 320, 240, nullptr, 0};
    return CreatePlatformWindow(&creation);
  }

  static WindowSystemHoldings Holdings() {
    WindowSystemHoldings holdings{};
    ReadWindowSystemHoldings(&holdings);
    return holdings;
  }
};

// As the launcher does: a region, a frame taken away, invalid areas and text in the default font, then gone.
// Many such windows in a row leave not one entry, and the font closes with the last of them.
TEST_F(WindowHoldings, DestroyedWindowsLeaveNothingBehind) {
  const PaintRect row{48, 117, 256, 139};
  for (int round = 0; round < 40; ++round) {
    PlatformWindow* window = Create("Skinned");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(SetWindowRegion(window, 0, 0, 300, 154), 1);
    ShowPlatformWindow(window);
    InvalidateWindowRect(window, nullptr, 1);
    InvalidateWindowRect(window, &row, 0);
    PaintContext* paint = BeginWindowPaint(window);
    ASSERT_NE(paint, nullptr);
    DrawTextAt(paint, 67, 120, "Run");
    EndWindowPaint(paint);
    const WindowSystemHoldings open = Holdings();
    EXPECT_EQ(open.windows, 1);
    EXPECT_EQ(open.regions, 1);
    EXPECT_EQ(open.paintRecords, 1);
    EXPECT_EQ(open.openFonts, 1);
    DestroyPlatformWindow(window);
    const WindowSystemHoldings left = Holdings();
    ASSERT_EQ(left.windows, 0) << "round " << round;
    ASSERT_EQ(left.regions, 0) << "round " << round;
    ASSERT_EQ(left.paintRecords, 0) << "round " << round;
    ASSERT_EQ(left.openFonts, 0) << "round " << round;
  }
}

// Text keeps its font while another painted window is still up.
TEST_F(WindowHoldings, FontStaysWhileAPaintedWindowRemains) {
  PlatformWindow* first = Create("Skinned");
  PlatformWindow* second = Create("Skinned");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (PlatformWindow* window : {first, second}) {
    InvalidateWindowRect(window, nullptr, 0);
    PaintContext* paint = BeginWindowPaint(window);
    DrawTextAt(paint, 0, 0, "Exit");
    EndWindowPaint(paint);
  }
  DestroyPlatformWindow(first);
  EXPECT_EQ(Holdings().paintRecords, 1);
  EXPECT_EQ(Holdings().openFonts, 1);
  DestroyPlatformWindow(second);
  EXPECT_EQ(Holdings().paintRecords, 0);
  EXPECT_EQ(Holdings().openFonts, 0);
}

// The screen saver may start while only the launcher is up; the display window refuses it while it exists.
TEST_F(WindowHoldings, ScreenSaverRefusedOnlyWhileTheDisplayWindowExists) {
  EXPECT_EQ(IsScreenSaverAllowed(), 1) << "refused as soon as video started";
  PlatformWindow* launcher = Create("Skinned");
  ASSERT_NE(launcher, nullptr);
  ShowPlatformWindow(launcher);
  EXPECT_EQ(IsScreenSaverAllowed(), 1) << "refused while the launcher is up";
  PlatformWindow* display = Create("Display");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(IsScreenSaverAllowed(), 0) << "allowed beside the display window";
  DestroyPlatformWindow(launcher);
  EXPECT_EQ(IsScreenSaverAllowed(), 0) << "allowed once the launcher went, the display window still up";
  DestroyPlatformWindow(display);
  EXPECT_EQ(IsScreenSaverAllowed(), 1) << "still refused after the display window went";
  PlatformWindow* again = Create("Display");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(IsScreenSaverAllowed(), 0) << "allowed beside a second display window";
  DestroyPlatformWindow(again);
  EXPECT_EQ(IsScreenSaverAllowed(), 1);
}

}  // namespace
