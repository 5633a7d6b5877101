// The display window's procedure: size changes, the close request and the key table.
#include <cstdint>

#include "app/display_window.h"
#include "app/shell.h"
#include "platform/window_system.h"

namespace {
constexpr uintptr_t highestVirtualKey = 255;
}

intptr_t DisplayWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  auto* record = static_cast<DisplayWindow*>(GetWindowUserValue(window));
  switch (message) {
    case WM_CREATE:
      SetWindowUserValue(window, reinterpret_cast<void*>(lParam));
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
        record->visible = 1;
        ReshapeView(LowWord(lParam), HighWord(lParam));
        return 0;
      }
      if (wParam == SIZE_MINIMIZED) {
        record->visible = 0;
        return 0;
      }
      break;
    case WM_CLOSE:
      RequestQuit(record);  // the window itself is destroyed later, by DestroyDisplayWindow
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (wParam <= highestVirtualKey) {
        record->keys->down[wParam] = message == WM_KEYDOWN ? 1 : 0;
        if (message == WM_KEYDOWN) record->keys->pressed[wParam] = 1;  // the release leaves it for the scene
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;  // refused while the demo runs
      break;
    default:
      break;
  }
  return DefaultWindowProc(window, message, wParam, lParam);
}
