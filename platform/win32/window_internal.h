// What window_system.cpp tells the backend's other files about the program's windows: a PlatformWindow is the
// window's HWND itself.
#pragma once
#include "platform/window_system.h"
#include "platform/windows_names.h"

inline HWND WindowHandle(const PlatformWindow* window) {
  return reinterpret_cast<HWND>(const_cast<PlatformWindow*>(window));
}
inline PlatformWindow* PlatformWindowOf(HWND handle) { return reinterpret_cast<PlatformWindow*>(handle); }

// The program's module: every class, icon and resource belongs to it.
inline HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }

// The DPI the program's window is drawn at (display_scale.h); 96 for any other window.
int WindowDpi(HWND window);

// The class a window of the program was made from, as the program registered it; null for any other window.
const WindowClass* ProgramClassOf(HWND window);
