// A request from outside to end the program (SIGTERM, as a session's end sends it) over SDL: it reaches a window
// whenever it comes, also while no window is there to take it.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/window_system.h"

namespace {

constexpr const char* className = "Ending";

PlatformWindow* Create() {
  const WindowCreation creation{className, "ending", WS_OVERLAPPEDWINDOW, 0, 40, 30, 320, 240, nullptr, 0};
  return CreatePlatformWindow(&creation);
}

// Every message queued for the window, taken without dispatching it.
int CountQueued(PlatformWindow* window, unsigned wanted) {
  int count = 0;
  WindowMessage message{};
  while (PeekWindowMessage(window, &message)) count += message.message == wanted;
  return count;
}

}  // namespace

TEST(TerminationRequest, ThatCameWhileNoWindowWasThereReachesTheNextWindowMade) {
  ASSERT_EQ(StartWindowSystem(), 1);
  const WindowClass windowClass{className, DefaultWindowProc, 0, 0};
  ASSERT_EQ(RegisterWindowClass(&windowClass), 1);

  // As between the launcher's end and the display window's start: the window system hears of it with no window.
  raise(SIGTERM);
  WindowMessage message{};
  EXPECT_EQ(PeekWindowMessage(nullptr, &message), 0);

  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CountQueued(window, WM_ENDSESSION), 1);
  DestroyPlatformWindow(window);
  UnregisterWindowClass(className);
  StopWindowSystem();
}
