// The system's move loop on Win32: a press on the caption, as the window system knows it.
#include "platform/system_move.h"

#include "platform/win32/window_internal.h"

void RunSystemMove(PlatformWindow* window, int /*grabX*/, int /*grabY*/) {
  // The system's loop keeps the point under the pointer where it was pressed, and returns on the release.
  if (IsPlatformWindow(window)) SendMessageA(WindowHandle(window), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}
