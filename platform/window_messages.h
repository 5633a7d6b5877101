// The window message record and procedure the program's windows speak; the names of the messages, styles and
// key codes come from windows_names.h.
#pragma once
#include <cstdint>

#include "platform/windows_names.h"

struct PlatformWindow;  // a window of the platform layer; the program holds it as an opaque handle

struct WindowMessage {
  PlatformWindow* window;  // null for a message addressed to the thread (PostThreadQuit)
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
};

using WindowProc = intptr_t (*)(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);

inline constexpr intptr_t PackPoint(int x, int y) {
  return intptr_t((uint32_t(x) & 0xFFFFu) | (uint32_t(y) & 0xFFFFu) << 16);
}
inline constexpr int LowWord(intptr_t value) { return int(uint32_t(value) & 0xFFFFu); }
inline constexpr int HighWord(intptr_t value) { return int((uint32_t(value) >> 16) & 0xFFFFu); }
