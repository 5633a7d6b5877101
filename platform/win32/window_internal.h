// What the Win32 backend's files share about windows: a PlatformWindow is the window's HWND itself.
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

// Takes a quit posted to the thread off the queue and keeps it for the next peek for the thread's messages, so that
// a modal loop (a warning box's) runs until its user ends it instead of ending on that quit at once.
void SetThreadQuitAside();

// Closes the font painted text is drawn in, once no window is left to draw in (window_paint.cpp).
void ReleasePaintFont();

// The fonts the program carries, registered for this process only (font_registry.cpp).
void RegisterEmbeddedFonts();
void UnregisterEmbeddedFonts();

// A function of WGL_EXT_swap_control for the current context; null where the driver does not list the extension.
void* SwapControlFunction(const char* name);

// Before a swap: the frame the program drew in its own pixels, at the bottom left of a window drawn at a higher
// DPI, scaled up to fill the window (gl_upscale.cpp). Nothing at 96 DPI.
void ScaleFrameToWindow(HWND window);
// A context is about to be deleted: what the scaling keeps in it goes with it.
void ForgetFrameScaling(HGLRC context);

struct PlatformFont;
// The GDI font behind an open font, for selecting it into a device context.
HFONT FontHandle(const PlatformFont* font);
