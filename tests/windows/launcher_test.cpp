// The launcher on the Win32 backend: its answer for each way the system or the keyboard ends it, with the real
// window and message loop, the requests sent from another thread as the system sends them.
#include <gtest/gtest.h>

#include <thread>

#include "launcher/launcher.h"
#include "launcher/launcher_state.h"
#include "platform/resources.h"
#include "platform/window_system.h"
#include "tests/support/resource_tables.h"

namespace {

struct EndingCase {
  const char* name;
  unsigned message;
  WPARAM wParam;
  bool sent;  // sent and answered at once, as the system sends the end of the session; else posted
  int expected;
};

// Waits up to 20 s for the launcher's window, then hands it the message; false when no window came.
bool DeliverToLauncher(const EndingCase& ending) {
  HWND window = nullptr;
  for (int look = 0; look < 2000 && window == nullptr; ++look) {
    window = FindWindowA("Setup", "Setup");
    if (window == nullptr || !IsWindowVisible(window)) {
      window = nullptr;
      Sleep(10);
    }
  }
  if (window == nullptr) return false;
  if (ending.sent) {
    SendMessageA(window, ending.message, ending.wParam, 0);
    if (ending.message == WM_ENDSESSION && ending.wParam == 0) PostMessageA(window, WM_CLOSE, 0, 0);
  } else {
    PostMessageA(window, ending.message, ending.wParam, 0);
  }
  return true;
}

TEST(WindowsLauncher, EachEndingGivesItsChoice) {
  const EndingCase endings[] = {
      {"Escape exits", WM_KEYDOWN, VK_ESCAPE, false, launcherExit},
      {"the end of the session exits, and nothing starts", WM_ENDSESSION, TRUE, true, launcherExit},
      {"a session that goes on ends nothing; the system's close then runs fullscreen", WM_ENDSESSION, FALSE, true,
       launcherRunFullscreen},
      {"the system closing the window runs fullscreen", WM_CLOSE, 0, false, launcherRunFullscreen},
  };
  ASSERT_EQ(StartWindowSystem(), 1);
  for (const EndingCase& ending : endings) {
    SCOPED_TRACE(ending.name);
    launcherResult = launcherRunFullscreen;
    selectedMode = 1;
    bool delivered = false;
    std::thread system([&] { delivered = DeliverToLauncher(ending); });
    const int choice = RunLauncher();
    system.join();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(choice, ending.expected);
    EXPECT_EQ(FindWindowA("Setup", "Setup"), nullptr) << "the window is gone when the launcher returns";
    // The quit the launcher leaves behind is the thread's; a later launcher must not end on it at once.
    WindowMessage message{};
    while (PeekWindowMessage(nullptr, &message)) {
    }
    UnregisterWindowClass("Setup");  // the launcher runs once in a program, and keeps its class
  }
  StopWindowSystem();
}

TEST(WindowsLauncher, WithoutItsSkinTheLauncherFailsWithNoWindow) {
  ASSERT_EQ(StartWindowSystem(), 1);
  HideResource(resourceTypeBitmap, 100);
  EXPECT_EQ(RunLauncher(), launcherFailed);
  EXPECT_EQ(FindWindowA("Setup", nullptr), nullptr);
  UseEmbeddedResources();
  StopWindowSystem();
}

}  // namespace
