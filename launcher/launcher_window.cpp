// The launcher window: its class, its place in the middle of the screen, and the frame it is stripped of.
#include "launcher/launcher_layout.h"
#include "launcher/launcher_state.h"
#include "platform/pointer.h"
#include "platform/window_paint.h"
#include "platform/window_system.h"

namespace {
constexpr const char* launcherClassName = "Setup";
constexpr const char* launcherTitle = "Setup";
constexpr uint32_t frameStyleBits = WS_CAPTION | WS_THICKFRAME;  // the system menu and the boxes stay set
}  // namespace

int CreateLauncherWindow(int width, int height) {
  const WindowClass setupClass{launcherClassName, LauncherWindowProc, launcherIconNumber, 0};
  if (RegisterWindowClass(&setupClass) == 0) return 0;
  classCursor = LoadSystemCursor(IDC_ARROW);

  int screenWidth = 0, screenHeight = 0;
  ReadScreenSize(&screenWidth, &screenHeight);
  const WindowCreation creation{launcherClassName, launcherTitle, WS_OVERLAPPEDWINDOW, 0,
                                (screenWidth - width) / 2, (screenHeight - height) / 2,
                                width, height, nullptr, 0};
  launcherWindow = CreatePlatformWindow(&creation);
  ApplyLauncherFrame();
  return launcherWindow != nullptr ? 1 : 0;
}

void ApplyLauncherFrame() {
  SetWindowRegion(launcherWindow, 0, 0, launcherWidth, launcherHeight);
  SetWindowStyle(launcherWindow, GetWindowStyle(launcherWindow) & ~frameStyleBits);
  InvalidateWindowRect(launcherWindow, nullptr, 1);
  // Without a frame the client area is the whole window, and the region shows its top-left 300 x 154.
  ResizePlatformWindow(launcherWindow, launcherFrameWidth, launcherFrameHeight);
  dragEnabled = 1;
}
