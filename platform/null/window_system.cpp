// The null backend's window system: there is no display, so the system does not start and no window is made. The
// message queue still works, as the program posts its own quit through it.
#include <cstdio>

#include "platform/backend_windows.h"
#include "platform/window_system.h"

int StartWindowSystem() {
  std::fprintf(stderr, "wintergreet: cannot open the display: this build has none (the null backend)\n");
  return 0;
}
void StopWindowSystem() {
  ClearMessageQueue();
  ForgetWindowClasses();
}

PlatformWindow* CreatePlatformWindow(const WindowCreation*) { return nullptr; }
void DestroyPlatformWindow(PlatformWindow*) {}
int IsPlatformWindow(const PlatformWindow*) { return 0; }
void ShowPlatformWindow(PlatformWindow*) {}
WindowProc GetWindowProc(const PlatformWindow*) { return nullptr; }
void SetWindowUserValue(PlatformWindow*, void*) {}
void* GetWindowUserValue(PlatformWindow*) { return nullptr; }

// Without a window manager there is no frame: the client rectangle is the outer one.
void AdjustWindowRectForStyle(int*, int*, int*, int*, uint32_t) {}
void ReadScreenSize(int* width, int* height) {
  *width = 0;
  *height = 0;
}
void ReadWindowPlacement(PlatformWindow*, int* x, int* y, int* clientWidth, int* clientHeight) {
  *x = 0;
  *y = 0;
  *clientWidth = 0;
  *clientHeight = 0;
}

int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message) { return TakeQueuedMessage(filter, message); }
// Nothing but the program itself can post, so a wait has nothing to wait for: it returns, as it is allowed to.
void WaitWindowMessage() {}

int SwitchDisplayMode(int, int, int) { return 0; }
void RestoreDisplayMode() {}
void ShowMouseCursor(int) {}

uint32_t GetWindowStyle(PlatformWindow*) { return 0; }
void SetWindowStyle(PlatformWindow*, uint32_t) {}
int SetWindowRegion(PlatformWindow*, int, int, int, int) { return 0; }
void ResizePlatformWindow(PlatformWindow*, int, int) {}

int IsScreenSaverAllowed() { return 1; }
void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) { *holdings = WindowSystemHoldings{}; }
