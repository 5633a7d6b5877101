// The shell's choices and key table: the launcher's answer, key messages and size notifications.
#include <gtest/gtest.h>

#include <cstring>

#include "app/display_window.h"
#include "app/shell.h"
#include "launcher/launcher.h"
#include "platform/window_system.h"

namespace {

DisplayWindow DefaultRecord() {
  DisplayWindow record;
  std::memset(&record, 0, sizeof record);
  record.width = 800;
  record.height = 600;
  record.bitsPerPixel = 32;
  record.fullscreen = 1;
  return record;
}

}  // namespace

TEST(Shell, LauncherChoiceDecidesTheDisplaySettings) {
  struct Case {
    int choice;
    int fullscreen;
    int keepRunning;
  };
  const Case cases[] = {
      {launcherRunFullscreen, 1, 1}, {launcherRunWindowed, 0, 1}, {launcherExit, 1, 0},
      {launcherFailed, 1, 1},        {0, 1, 1},                   {42, 1, 1},
  };
  for (const Case& c : cases) {
    DisplayWindow record = DefaultRecord();
    record.width = 640;  // only "run fullscreen" puts the size back to 800x600
    keepRunning = 1;
    ApplyLauncherChoice(&record, c.choice);
    EXPECT_EQ(record.fullscreen, c.fullscreen) << "choice " << c.choice;
    EXPECT_EQ(keepRunning, c.keepRunning) << "choice " << c.choice;
    EXPECT_EQ(record.width, c.choice == launcherRunFullscreen ? 800 : 640) << "choice " << c.choice;
    EXPECT_EQ(record.bitsPerPixel, 32);
  }
}

TEST(Shell, KeyTableFollowsKeyMessages) {
  KeyboardState keys{};
  DisplayWindow record = DefaultRecord();
  record.keys = &keys;
  PlatformWindow* window = nullptr;  // the procedure finds the record through the window's user value
  ASSERT_TRUE(StartWindowSystem());
  const WindowClass probeClass{"Probe", DisplayWindowProc, 0, 0};
  ASSERT_TRUE(RegisterWindowClass(&probeClass));
  const WindowCreation creation{"Probe", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 0, 64, 64, &record, 0};
  window = CreatePlatformWindow(&creation);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetWindowUserValue(window), &record);  // stored on WM_CREATE

  constexpr intptr_t repeated = intptr_t(1) << 30;  // lParam bit 30 of a key-down: the key was already down
  struct Step {
    const char* what;
    unsigned message;
    uintptr_t key;
    intptr_t lParam;
    bool consumedBefore;  // UpdateScene took the key (set its entry to 0) before this message came
    int expectedEntry;
  };
  const Step steps[] = {
      {"a press sets the entry", WM_KEYDOWN, 'F', 0, false, 1},
      {"the release clears it", WM_KEYUP, 'F', repeated, false, 0},
      {"a press again", WM_KEYDOWN, 'F', 0, false, 1},
      {"auto-repeat sets it again once the scene took it", WM_KEYDOWN, 'F', repeated, true, 1},
      {"system keys (Alt held) are not recorded", WM_SYSKEYDOWN, 'Q', 0, false, 0},
      {"nor F10", WM_SYSKEYDOWN, VK_F10, 0, false, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.consumedBefore) keys.down[step.key] = 0;
    SendWindowMessage(window, step.message, step.key, step.lParam);
    EXPECT_EQ(keys.down[step.key], step.expectedEntry);
  }
  KeyboardState before = keys;
  SendWindowMessage(window, WM_KEYDOWN, 256, 0);  // above 255: default processing, table untouched
  SendWindowMessage(window, WM_KEYUP, 1000, 0);
  EXPECT_EQ(std::memcmp(&before, &keys, sizeof keys), 0);

  // The screen saver and monitor power-off are answered here and go no further; every other system command goes
  // on to default processing, which is seen where it does something: the close command asks to quit.
  record.window = window;
  const struct {
    uintptr_t command;
    int keepsRunning;
  } commands[] = {{SC_SCREENSAVE, 1}, {SC_MONITORPOWER, 1}, {SC_CLOSE, 0}};
  for (const auto& c : commands) {
    SCOPED_TRACE(testing::Message() << "system command " << std::hex << c.command);
    keepRunning = 1;
    EXPECT_EQ(SendWindowMessage(window, WM_SYSCOMMAND, c.command, 0), 0);
    EXPECT_EQ(keepRunning, c.keepsRunning);
    EXPECT_TRUE(IsPlatformWindow(window));
  }
  WindowMessage quit{};
  ASSERT_TRUE(PeekWindowMessage(window, &quit));  // the close command's request to quit
  EXPECT_EQ(quit.message, WM_QUIT);

  // Size notifications: minimised hides, restored and maximised show.
  SendWindowMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(record.visible, 0);
  SendWindowMessage(window, WM_SIZE, SIZE_MAXIMIZED, PackPoint(640, 480));
  EXPECT_EQ(record.visible, 1);
  SendWindowMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
  SendWindowMessage(window, WM_SIZE, SIZE_RESTORED, PackPoint(800, 0));  // no height: no fault
  EXPECT_EQ(record.visible, 1);

  // The close box only asks to quit: the window stays until the shell destroys it.
  keepRunning = 1;
  EXPECT_EQ(SendWindowMessage(window, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(keepRunning, 0);
  EXPECT_TRUE(IsPlatformWindow(window));
  WindowMessage message{};
  ASSERT_TRUE(PeekWindowMessage(window, &message));
  EXPECT_EQ(message.message, WM_QUIT);
  DestroyPlatformWindow(window);
  StopWindowSystem();
}
