// The display's mode on Win32: ChangeDisplaySettingsA for a temporary fullscreen mode, and the mouse cursor.
#include "platform/win32/display_scale.h"
#include "platform/win32/wine_notes.h"
#include "platform/window_system.h"
#include "platform/windows_names.h"

// Only the three fields named in dmFields are asked for; CDS_FULLSCREEN makes the mode temporary,
// not saved.
int SwitchDisplayMode(int width, int height, int bitsPerPixel) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  mode.dmBitsPerPel = DWORD(bitsPerPixel);
  mode.dmPelsWidth = DWORD(width);
  mode.dmPelsHeight = DWORD(height);
  const bool switched = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
  // While switched, new windows take the program's 96 DPI rather than the system's.
  NoteDisplayModeSwitched(switched);
  NoteScreenModeSwitch(width, height, bitsPerPixel, switched ? 1 : 0);
  return switched ? 1 : 0;
}

void RestoreDisplayMode() {
  // A null mode returns the display to its saved mode.
  ChangeDisplaySettingsA(nullptr, 0);
  NoteDisplayModeSwitched(false);
}

// ShowCursor moves a display counter, and the pointer shows while it is zero or more.
void ShowMouseCursor(int show) { ShowCursor(show ? TRUE : FALSE); }

