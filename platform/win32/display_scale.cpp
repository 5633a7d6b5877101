// The scale from the program's 96-DPI pixels to the screen's on Win32: the system's DPI, read once.
#include "platform/win32/display_scale.h"

namespace {

int systemDpi = programDpi;
bool displayModeSwitched = false;

// Floor division, for points left of or above the origin too.
int FloorDivide(long long numerator, long long denominator) {
  const long long quotient = numerator / denominator;
  return int(quotient * denominator > numerator ? quotient - 1 : quotient);
}

int CeilDivide(long long numerator, long long denominator) { return -FloorDivide(-numerator, denominator); }

// The frame a window of that style has at the given DPI. Windows before 10 (version 1607) know only the
// system's DPI, and there the frame at 96 DPI is taken to be the one they give.
RECT FrameAt(DWORD style, DWORD extendedStyle, int dpi) {
  using FrameForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto frameForDpi = reinterpret_cast<FrameForDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi")));
  RECT frame{0, 0, 0, 0};
  if (frameForDpi != nullptr)
    frameForDpi(&frame, style, FALSE, extendedStyle, UINT(dpi));
  else
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
  return frame;
}

}  // namespace

void ReadSystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  systemDpi = dpi > 0 ? dpi : programDpi;
}

int DpiForNewWindow() { return displayModeSwitched ? programDpi : systemDpi; }

void NoteDisplayModeSwitched(bool switched) { displayModeSwitched = switched; }

int ToScreenPixels(int length, int dpi) { return MulDiv(length, dpi, programDpi); }

int ToProgramPixels(int length, int dpi) { return MulDiv(length, programDpi, dpi); }

int ToProgramPoint(int coordinate, int dpi) { return FloorDivide((long long)coordinate * programDpi, dpi); }

RECT ToScreenRect(RECT rect, int dpi) {
  auto down = [dpi](LONG value) { return FloorDivide((long long)value * dpi, programDpi); };
  auto up = [dpi](LONG value) { return CeilDivide((long long)value * dpi, programDpi); };
  return RECT{down(rect.left), down(rect.top), up(rect.right), up(rect.bottom)};
}

RECT ProgramFrame(DWORD style, DWORD extendedStyle) { return FrameAt(style, extendedStyle, programDpi); }

SIZE OuterSizeOnScreen(int width, int height, DWORD style, DWORD extendedStyle, int dpi) {
  if (dpi == programDpi) return SIZE{width, height};
  const RECT programFrame = ProgramFrame(style, extendedStyle);
  const RECT screenFrame = FrameAt(style, extendedStyle, dpi);
  const int programFrameWidth = programFrame.right - programFrame.left;
  const int programFrameHeight = programFrame.bottom - programFrame.top;
  return SIZE{ToScreenPixels(width - programFrameWidth, dpi) + screenFrame.right - screenFrame.left,
              ToScreenPixels(height - programFrameHeight, dpi) + screenFrame.bottom - screenFrame.top};
}
