// The window system on Win32, on a real display (Xvfb, 1024x768, one mode): classes and windows, the message
// queue, painting from a memory context with GDI text, the OpenGL surface, the embedded fonts and display modes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/gl.h"
#include "platform/gl_surface.h"
#include "platform/memory_bitmap.h"
#include "platform/resources.h"
#include "platform/window_paint.h"
#include "platform/window_system.h"

namespace {

constexpr unsigned firstTestMessage = WM_USER + 1;

struct Heard {
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
};
std::vector<Heard> heard;

// Records what it hears and leaves everything to the system, as a window with no answers of its own does.
intptr_t RecordingProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_CREATE || message == WM_SIZE || message == WM_DESTROY || message == WM_CLOSE ||
      message >= firstTestMessage)
    heard.push_back(Heard{message, wParam, lParam});
  return DefaultWindowProc(window, message, wParam, lParam);
}

class WindowSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartWindowSystem(), 1);
    heard.clear();
    ASSERT_EQ(RegisterWindowClass(&plainClass), 1);
    ASSERT_EQ(RegisterWindowClass(&glClass), 1);
  }
  void TearDown() override { StopWindowSystem(); }

  PlatformWindow* Create(const char* className, uint32_t style, int width, int height, void* param = nullptr) {
    const WindowCreation creation{className, "test window", style, 0, 0, 0, width, height, param, 0};
    return CreatePlatformWindow(&creation);
  }

  const WindowClass plainClass{"PlainTestClass", RecordingProc, 101, 0};
  const WindowClass glClass{"GlTestClass", RecordingProc, 101, 1};
};

bool HeardMessage(unsigned message) {
  for (const Heard& h : heard)
    if (h.message == message) return true;
  return false;
}

TEST_F(WindowSystemTest, AFramedWindowGetsItsClientSizeAndHearsCreateSizeAndDestroy) {
  EXPECT_EQ(RegisterWindowClass(&plainClass), 0) << "a class name is taken once";
  int left = 0, top = 0, right = 800, bottom = 600;
  AdjustWindowRectForStyle(&left, &top, &right, &bottom, WS_OVERLAPPEDWINDOW);
  EXPECT_LT(left, 0);
  EXPECT_LT(top, 0);
  int parameter = 0;
  PlatformWindow* window = Create("PlainTestClass", WS_OVERLAPPEDWINDOW, right - left, bottom - top, &parameter);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().message, unsigned(WM_CREATE));
  EXPECT_EQ(heard.front().lParam, reinterpret_cast<intptr_t>(&parameter)) << "the creation parameter itself";
  SetWindowUserValue(window, &parameter);
  EXPECT_EQ(GetWindowUserValue(window), &parameter);

  heard.clear();
  ShowPlatformWindow(window);
  ASSERT_TRUE(HeardMessage(WM_SIZE)) << "the first show sends the size before it returns";
  for (const Heard& h : heard)
    if (h.message == WM_SIZE) {
      EXPECT_EQ(h.wParam, uintptr_t(SIZE_RESTORED));
      EXPECT_EQ(LowWord(h.lParam), 800);
      EXPECT_EQ(HighWord(h.lParam), 600);
    }
  int x = 0, y = 0, width = 0, height = 0;
  ReadWindowPlacement(window, &x, &y, &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);

  heard.clear();
  DestroyPlatformWindow(window);
  EXPECT_TRUE(HeardMessage(WM_DESTROY));
  EXPECT_EQ(IsPlatformWindow(window), 0);
  DestroyPlatformWindow(window);  // a window already gone: nothing happens
  EXPECT_EQ(UnregisterWindowClass("PlainTestClass"), 1);
  EXPECT_EQ(UnregisterWindowClass("PlainTestClass"), 0);
  EXPECT_EQ(Create("PlainTestClass", WS_POPUP, 10, 10), nullptr) << "no window of an unregistered class";
}

TEST_F(WindowSystemTest, EachWindowTakesItsOwnMessagesAndTheThreadsQuitGoesToAnyPeek) {
  PlatformWindow* first = Create("PlainTestClass", WS_POPUP, 50, 50);
  PlatformWindow* second = Create("PlainTestClass", WS_POPUP, 50, 50);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  PostWindowMessage(first, firstTestMessage, 1, 0);
  PostWindowMessage(second, firstTestMessage + 1, 2, 0);
  WindowMessage message{};
  ASSERT_EQ(PeekWindowMessage(second, &message), 1);
  EXPECT_EQ(message.window, second);
  EXPECT_EQ(message.message, firstTestMessage + 1);
  EXPECT_EQ(PeekWindowMessage(second, &message), 0) << "the first window's message is not the second's";
  ASSERT_EQ(PeekWindowMessage(first, &message), 1);
  EXPECT_EQ(message.wParam, 1u);
  heard.clear();
  EXPECT_EQ(DispatchWindowMessage(&message), 0);
  ASSERT_EQ(heard.size(), 1u) << "dispatching hands it to the window's procedure";
  EXPECT_EQ(heard[0].message, firstTestMessage);

  // A quit addressed to the window is taken by a peek for that window, as the frame loop relies on.
  PostWindowMessage(first, WM_QUIT, 0, 0);
  ASSERT_EQ(PeekWindowMessage(first, &message), 1);
  EXPECT_EQ(message.message, unsigned(WM_QUIT));
  // A quit posted to the thread is no window's: a peek for a window leaves it for a peek for the thread.
  PostThreadQuit(3);
  EXPECT_EQ(PeekWindowMessage(first, &message), 0);
  ASSERT_EQ(PeekWindowMessage(nullptr, &message), 1);
  EXPECT_EQ(message.message, unsigned(WM_QUIT));
  EXPECT_EQ(message.window, nullptr);
  EXPECT_EQ(message.wParam, 3u);

  // A message from another thread ends the wait.
  std::thread poster([first] { PostWindowMessage(first, firstTestMessage + 2, 0, 0); });
  WaitWindowMessage();
  poster.join();
  ASSERT_EQ(PeekWindowMessage(first, &message), 1);
  EXPECT_EQ(message.message, firstTestMessage + 2);
}

// The launcher leaves a quit for the thread behind; the warning box that may follow must still wait for its user.
TEST_F(WindowSystemTest, AWarningBoxWaitsForItsUserWhileTheThreadsQuitWaits) {
  RecordWarningBoxes(nullptr);
  PostThreadQuit(5);
  std::atomic<bool> seen{false}, stayed{false};
  std::thread user([&seen, &stayed] {
    // Looks for the box for up to 20 s; a box that is there to be read stays while half a second passes (one the
    // quit ends goes within milliseconds of its showing); then its OK button is pressed.
    HWND box = nullptr;
    for (int look = 0; look < 2000 && box == nullptr; ++look) {
      box = FindWindowA("#32770", "Box caption");
      if (box != nullptr && !IsWindowVisible(box)) box = nullptr;  // made, and not yet shown
      if (box == nullptr) Sleep(10);
    }
    if (box == nullptr) return;
    seen = true;
    bool open = true;
    for (int look = 0; look < 50 && open; ++look) {
      Sleep(10);
      open = IsWindow(box) && IsWindowVisible(box);
    }
    stayed = open;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  ShowWarningBox("Box caption", "Box text");
  user.join();
  EXPECT_TRUE(seen) << "no box was shown";
  EXPECT_TRUE(stayed) << "the box ended on the thread's quit before anyone could read it";
  WindowMessage message{};
  ASSERT_EQ(PeekWindowMessage(nullptr, &message), 1);
  EXPECT_EQ(message.message, unsigned(WM_QUIT));
  EXPECT_EQ(message.wParam, 5u);
  EXPECT_EQ(PeekWindowMessage(nullptr, &message), 0);
}

TEST_F(WindowSystemTest, TheEndOfTheSessionClosesAWindowThatLeavesItToTheSystem) {
  PlatformWindow* window = Create("PlainTestClass", WS_OVERLAPPEDWINDOW, 100, 100);
  ASSERT_NE(window, nullptr);
  SendWindowMessage(window, WM_ENDSESSION, 0, 0);
  EXPECT_EQ(IsPlatformWindow(window), 1) << "a session that goes on ends nothing";
  SendWindowMessage(window, WM_ENDSESSION, 1, 0);
  EXPECT_TRUE(HeardMessage(WM_CLOSE));
  EXPECT_EQ(IsPlatformWindow(window), 0);
}

// The launcher's way: a framed window stripped of its frame, cut to a region, resized, painted from a memory
// context with labels on top; the pixels are read back from the window.
TEST_F(WindowSystemTest, ASkinnedWindowShowsItsPictureAndTextInsideItsRegion) {
  PlatformWindow* window = Create("PlainTestClass", WS_OVERLAPPEDWINDOW, 300, 154);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(SetWindowRegion(window, 0, 0, 300, 154), 1);
  SetWindowStyle(window, GetWindowStyle(window) & ~(WS_CAPTION | WS_THICKFRAME));
  EXPECT_EQ(GetWindowStyle(window) & (WS_CAPTION | WS_THICKFRAME), 0u);
  EXPECT_NE(GetWindowStyle(window) & WS_SYSMENU, 0u) << "the other bits stay";
  ResizePlatformWindow(window, 320, 240);
  const HWND handle = reinterpret_cast<HWND>(window);
  RECT outer{}, region{};
  GetWindowRect(handle, &outer);
  EXPECT_EQ(outer.right - outer.left, 320);
  EXPECT_EQ(outer.bottom - outer.top, 240);
  ASSERT_NE(GetWindowRgnBox(handle, &region), ERROR);
  EXPECT_EQ(region.left, 0);
  EXPECT_EQ(region.top, 0);
  EXPECT_EQ(region.right, 300);
  EXPECT_EQ(region.bottom, 154);
  WindowSystemHoldings holdings{};
  ReadWindowSystemHoldings(&holdings);
  EXPECT_EQ(holdings.windows, 1);
  EXPECT_EQ(holdings.regions, 1);

  MemoryBitmap* skin = LoadBitmapFromResources(100);
  ASSERT_NE(skin, nullptr);
  MemoryContext* memory = CreateMemoryContext();
  MemoryBitmap* before = SelectMemoryBitmap(memory, skin);
  ShowPlatformWindow(window);
  InvalidateWindowRect(window, nullptr, 1);
  PaintContext* paint = BeginWindowPaint(window);
  ASSERT_NE(paint, nullptr);
  CopyMemoryToWindow(paint, 0, 0, 300, 154, memory, 0, 0);
  SetTextColour(paint, 0x0000FF);
  DrawTextAt(paint, 67, 120, "Run");
  EndWindowPaint(paint);

  DecodedBitmap decoded{};
  ASSERT_EQ(LoadBitmapResource(100, &decoded), 1);
  HDC dc = GetDC(handle);
  // Away from any label the window shows the skin, pixel for pixel (rows of the file run bottom-up).
  for (const POINT at : {POINT{5, 100}, POINT{150, 14}, POINT{283, 13}, POINT{60, 128}}) {
    const unsigned char* pixel = decoded.bits + size_t(decoded.height - 1 - at.y) * size_t(decoded.stride) +
                                 size_t(at.x) * 3;
    EXPECT_EQ(GetPixel(dc, at.x, at.y), RGB(pixel[2], pixel[1], pixel[0])) << at.x << ", " << at.y;
  }
  // The label: red pixels where "Run" stands, none below it.
  int red = 0, redBelow = 0;
  for (int y = 118; y < 150; ++y)
    for (int x = 60; x < 110; ++x) {
      const COLORREF colour = GetPixel(dc, x, y);
      const bool isRed = GetRValue(colour) > 180 && GetGValue(colour) < 90 && GetBValue(colour) < 90;
      (y < 138 ? red : redBelow) += isRed ? 1 : 0;
    }
  ReleaseDC(handle, dc);
  EXPECT_GT(red, 20);
  EXPECT_EQ(redBelow, 0);

  SelectMemoryBitmap(memory, before);
  DeleteMemoryBitmap(skin);
  DeleteMemoryContext(memory);
  DestroyPlatformWindow(window);
  ReadWindowSystemHoldings(&holdings);
  EXPECT_EQ(holdings.windows, 0);
  EXPECT_EQ(holdings.regions, 0);
}

TEST_F(WindowSystemTest, AnOpenGlWindowDrawsIntoADoubleBufferedSurface) {
  PlatformWindow* plain = Create("PlainTestClass", WS_POPUP, 50, 50);
  EXPECT_EQ(GetWindowSurface(plain), nullptr) << "only a window of an OpenGL class has a surface";
  EXPECT_EQ(IsScreenSaverAllowed(), 1);
  PlatformWindow* window = Create("GlTestClass", WS_POPUP, 200, 150);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(IsScreenSaverAllowed(), 0) << "refused while an OpenGL window exists";
  PlatformWindow* surface = GetWindowSurface(window);
  ASSERT_NE(surface, nullptr);
  const SurfaceFormatRequest request{1, 32, 1, 16};
  const int format = ChooseSurfaceFormat(surface, &request);
  ASSERT_NE(format, 0);
  PIXELFORMATDESCRIPTOR chosen{};
  ASSERT_NE(DescribePixelFormat(GetDC(reinterpret_cast<HWND>(window)), format, sizeof chosen, &chosen), 0);
  EXPECT_NE(chosen.dwFlags & PFD_DOUBLEBUFFER, 0u);
  EXPECT_NE(chosen.dwFlags & PFD_SUPPORT_OPENGL, 0u);
  EXPECT_GE(chosen.cColorBits, 24);
  EXPECT_GE(chosen.cDepthBits, 16);
  ASSERT_EQ(SetSurfaceFormat(surface, format), 1);
  GLContextHandle context = CreateGLContext(surface);
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(MakeGLContextCurrent(surface, context), 1);
  ShowPlatformWindow(window);

  glViewport(0, 0, 200, 150);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 100, 150);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  unsigned char left[3] = {}, right[3] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(50, 75, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, left);
  glReadPixels(150, 75, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, right);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  EXPECT_EQ(left[2], 255);
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(right[0], 255);
  EXPECT_EQ(right[2], 0);
  SwapSurfaceBuffers(surface);
  // Xvfb has no vertical blank: swaps return at once, whatever interval Wine says it set, and the frame loop must
  // be told so, to space the frames itself.
  const SwapPacing pacing = ReadSwapPacing(surface);
  EXPECT_EQ(pacing.swapInterval, 0);
  // The rate is the display's own, as GDI also tells it; 0 and 1 there stand for a rate the display does not name.
  const HWND handle = reinterpret_cast<HWND>(window);
  const HDC dc = GetDC(handle);
  const int displayRate = GetDeviceCaps(dc, VREFRESH);
  ReleaseDC(handle, dc);
  EXPECT_EQ(pacing.refreshRate, displayRate > 1 ? displayRate : 0) << "GDI says " << displayRate;

  EXPECT_EQ(MakeGLContextCurrent(surface, nullptr), 1);
  DeleteGLContext(context);
  DestroyPlatformWindow(window);
  EXPECT_EQ(IsScreenSaverAllowed(), 1);
  DestroyPlatformWindow(plain);
}

TEST_F(WindowSystemTest, TheEmbeddedMonospacedFaceRendersEveryCharacterInOneAdvance) {
  const int before = CountOpenFonts();
  EXPECT_EQ(OpenEmbeddedFont("NoSuchFace-Bold", 12), nullptr);
  PlatformFont* font = OpenEmbeddedFont("LiberationMono-Bold", 12);
  ASSERT_NE(font, nullptr) << "the face registered from the program's own resource";
  EXPECT_EQ(CountOpenFonts(), before + 1);
  GlyphMask mask{};
  int advance = -1;
  for (int code = 32; code < 127; ++code) {
    SCOPED_TRACE(code);
    ASSERT_EQ(RenderGlyphMask(font, code, &mask), 1);
    ASSERT_EQ(mask.coverage.size(), size_t(mask.width) * size_t(mask.height));
    if (advance < 0) advance = mask.advance;
    EXPECT_EQ(mask.advance, advance);
    int inked = 0;
    for (unsigned char c : mask.coverage) inked += c >= 128 ? 1 : 0;
    if (code == ' ')
      EXPECT_EQ(inked, 0);
    else
      EXPECT_GT(inked, 0);
  }
  EXPECT_EQ(advance, 7) << "Liberation Mono advances 0.6 em";
  // Ink below the baseline only for a letter that has a descender.
  auto inkBelowBaseline = [&](int code) {
    EXPECT_EQ(RenderGlyphMask(font, code, &mask), 1);
    int inked = 0;
    for (int row = mask.baselineRow + 1; row < mask.height; ++row)
      for (int column = 0; column < mask.width; ++column)
        inked += mask.coverage[size_t(row) * size_t(mask.width) + size_t(column)] >= 128 ? 1 : 0;
    return inked;
  };
  EXPECT_GT(inkBelowBaseline('g'), 0);
  EXPECT_EQ(inkBelowBaseline('T'), 0);
  CloseFont(font);
  EXPECT_EQ(CountOpenFonts(), before);
}

// The test display has one mode, its own size: that is granted, any other refused, and nothing changes.
TEST_F(WindowSystemTest, TheDisplayModeSwitchesOnlyToWhatTheDisplayCanShow) {
  int width = 0, height = 0;
  ReadScreenSize(&width, &height);
  ASSERT_EQ(width, 1024) << "the test display is 1024 x 768";
  ASSERT_EQ(height, 768);
  EXPECT_EQ(SwitchDisplayMode(800, 600, 32), 0);
  ReadScreenSize(&width, &height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(SwitchDisplayMode(1024, 768, 32), 1);
  RestoreDisplayMode();
  ReadScreenSize(&width, &height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
}

}  // namespace
