// The launcher window's procedure: hover tracking, presses that choose, Escape, and the end request.
#include "launcher/launcher.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_state.h"
#include "platform/pointer.h"
#include "platform/system_move.h"
#include "platform/window_system.h"

namespace {

struct HotArea {
  PaintRect area;
  uint8_t* hover;
};

// In the order the flags are set; the areas do not overlap.
const HotArea hotAreas[] = {
    {runArea, &overRun},
    {exitArea, &overExit},
    {closeBoxArea, &overCloseBox},
    {fullscreenArea, &overFullscreen},
    {windowedArea, &overWindowed},
};

void RequestLauncherEnd() { PostThreadQuit(0); }

void TrackPointer(int x, int y) {
  bool overHotArea = false;
  for (const HotArea& hot : hotAreas) {
    *hot.hover = IsInside(hot.area, x, y) ? 1 : 0;
    overHotArea = overHotArea || *hot.hover;
  }
  // One change per move: the class cursor that Windows would show first, or the cross over a hot area.
  SetPointerCursor(overHotArea ? hotCursor : classCursor);
}

// Acts on the hover flags of the last move before the press, even when the press dragged the window.
void ActOnPress() {
  if (overRun) {
    launcherResult = selectedMode;
    RequestLauncherEnd();
  }
  if (overExit) {
    launcherResult = launcherExit;
    RequestLauncherEnd();
  }
  if (overCloseBox) {
    launcherResult = launcherExit;
    RequestLauncherEnd();
  }
  if (overFullscreen) selectedMode = 1;
  if (overWindowed) selectedMode = 2;
}

}  // namespace

intptr_t LauncherWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_PAINT:
      PaintLauncher(window);
      break;
    case WM_MOUSEMOVE:
      TrackPointer(LowWord(lParam), HighWord(lParam));
      PaintLauncher(window);
      break;
    case WM_LBUTTONDOWN:
      // The window can be dragged from any point; the move loop returns when the button is released.
      if (dragEnabled) RunSystemMove(window, LowWord(lParam), HighWord(lParam));
      ActOnPress();
      break;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        launcherResult = launcherExit;
        RequestLauncherEnd();
      }
      break;
    case WM_ENDSESSION:
      // The system ends the program (a termination signal, the desktop logging out): nothing was chosen,
      // so nothing may start, least of all a switch of the display. The window then closes as usual.
      if (wParam != 0) {
        launcherResult = launcherExit;
        RequestLauncherEnd();
      }
      break;
    case WM_DESTROY:
      RequestLauncherEnd();
      break;
    default:
      break;
  }
  return DefaultWindowProc(window, message, wParam, lParam);
}
