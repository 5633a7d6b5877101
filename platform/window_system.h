// Windows, their classes and their message queue, as every backend gives them: the program's window procedures
// see Windows-style messages, posted and sent in the order the program's design relies on.
#pragma once
#include <cstdint>

#include "platform/window_messages.h"

// Starts the window system. Returns 0 after saying why on standard error when there is no display to
// show windows on (a backend must not pick an invisible one instead: nobody could see or stop the demo).
int StartWindowSystem();
void StopWindowSystem();

struct WindowClass {
  const char* name;
  WindowProc proc;
  int iconNumber;  // icon resource; 0 for none
  int openGl;      // 1: windows of the class carry an OpenGL surface
};
int RegisterWindowClass(const WindowClass* windowClass);  // 1, or 0 when the name is taken or missing
int UnregisterWindowClass(const char* name);              // 1 when it was registered

struct WindowCreation {
  const char* className;
  const char* title;
  uint32_t style;          // WS_* bits
  uint32_t extendedStyle;  // WS_EX_* bits
  int x, y;                // outer top-left corner
  int width, height;       // outer size
  void* createParam;       // handed to the window procedure with WM_CREATE
  int fullscreen;          // 1: the window covers the screen in the mode SwitchDisplayMode switched to
};
// Creates a hidden window (a fullscreen one, asked for only after SwitchDisplayMode succeeded, may already be
// shown, as its showing was the mode switch); its procedure receives WM_CREATE before this returns. Null on failure.
PlatformWindow* CreatePlatformWindow(const WindowCreation* creation);
// Sends WM_DESTROY, then removes the window and every message still queued for it.
void DestroyPlatformWindow(PlatformWindow* window);
int IsPlatformWindow(const PlatformWindow* window);
// Shows the window; the first show sends WM_SIZE (restored, client size) before it returns.
void ShowPlatformWindow(PlatformWindow* window);
void SetWindowUserValue(PlatformWindow* window, void* value);
void* GetWindowUserValue(PlatformWindow* window);

// The outer rectangle whose client area is the given one, for a framed window of that style.
void AdjustWindowRectForStyle(int* left, int* top, int* right, int* bottom, uint32_t style);
void ReadScreenSize(int* width, int* height);
void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight);

// The message queue.
// Takes the oldest waiting message for that window (null: any message, thread ones included), without waiting.
int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message);
// Blocks until a message arrives that was not there at the last peek (or returns a little early: peek again).
void WaitWindowMessage();
intptr_t DispatchWindowMessage(const WindowMessage* message);
intptr_t SendWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
void PostWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
void PostThreadQuit(int exitCode);
// What the system does with a message a window procedure leaves to it (closing on WM_CLOSE, Alt+F4, the end of
// the session, ...).
intptr_t DefaultWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// The display's mode: a temporary fullscreen mode for the next window created fullscreen (of an OpenGL class).
// 1 only when the display now runs in exactly that size and depth; the change is never stored. The screen
// may be covered from here on by a black window that the fullscreen window becomes; RestoreDisplayMode or
// destroying that window gives the display its own mode back.
int SwitchDisplayMode(int width, int height, int bitsPerPixel);
void RestoreDisplayMode();
void ShowMouseCursor(int show);

// Changing a window after it was created, as a skinned window does to its own frame.
uint32_t GetWindowStyle(PlatformWindow* window);  // the WS_* bits; 0 for no window
// Writes the WS_* bits back: without WS_CAPTION the window has no frame, without WS_THICKFRAME no sizing.
void SetWindowStyle(PlatformWindow* window, uint32_t style);
// Shows only the rectangle left, top, right, bottom of the window. 1, or 0 when the rectangle does not start
// at the window's top-left corner (not every backend can hide a window's top or left part: SDL's cannot).
int SetWindowRegion(PlatformWindow* window, int left, int top, int right, int bottom);
// A new outer size, keeping the window's place and z-order; a region keeps limiting what shows.
void ResizePlatformWindow(PlatformWindow* window, int width, int height);

// 1 while the screen saver may start: refused only while a window of an OpenGL class exists.
int IsScreenSaverAllowed();

// What the window system holds on to, for checks that a destroyed window leaves nothing behind.
struct WindowSystemHoldings {
  int windows;
  int regions;       // windows shown through a region
  int paintRecords;  // windows with invalid areas kept for their next paint
  int openFonts;     // the default font of painted text included, while a painted window exists
};
void ReadWindowSystemHoldings(WindowSystemHoldings* holdings);
