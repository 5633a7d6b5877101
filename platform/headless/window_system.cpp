// Windows with no display at all: each window is a record here, and its procedure sees the same messages in the
// same order as over SDL (the classes and the queue are platform/window_classes.cpp and platform/message_queue.cpp).
// Nothing comes from outside (no pointer, no keys); what the program posts and sends is all there is.
#include "platform/window_system.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/backend_windows.h"
#include "platform/fonts.h"
#include "platform/headless/window_internal.h"

namespace {

// An imagined screen, so that code which places windows in the middle of the screen finds room.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// A wait with nothing to wait for: long enough to cost nothing, short enough to look again soon.
constexpr auto waitSlice = std::chrono::milliseconds(10);

std::vector<PlatformWindow*> windows;
bool started = false;

intptr_t ClientSizeParam(const PlatformWindow* window) {
  int width = 0, height = 0;
  ReadClientSize(window, &width, &height);
  return PackPoint(width, height);
}

}  // namespace

void ReadClientSize(const PlatformWindow* window, int* width, int* height) {
  *width = window->regionRight > 0 ? std::min(window->width, window->regionRight) : window->width;
  *height = window->regionBottom > 0 ? std::min(window->height, window->regionBottom) : window->height;
}

int StartWindowSystem() {
  started = true;
  return 1;
}

void StopWindowSystem() {
  while (!windows.empty()) DestroyPlatformWindow(windows.back());
  ClearMessageQueue();
  ForgetWindowClasses();
  started = false;
}

PlatformWindow* CreatePlatformWindow(const WindowCreation* creation) {
  const WindowClass* windowClass = FindWindowClass(creation->className);
  if (!started || windowClass == nullptr || creation->width <= 0 || creation->height <= 0) return nullptr;
  auto* window = new PlatformWindow{};
  window->proc = windowClass->proc;
  window->style = creation->style;
  window->x = creation->x;
  window->y = creation->y;
  window->width = creation->width;
  window->height = creation->height;
  window->openGl = windowClass->openGl != 0;
  windows.push_back(window);
  window->proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(creation->createParam));
  return window;
}

int IsPlatformWindow(const PlatformWindow* window) {
  return window != nullptr && std::find(windows.begin(), windows.end(), window) != windows.end() ? 1 : 0;
}

void DestroyPlatformWindow(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->destroying) return;
  window->destroying = true;
  window->proc(window, WM_DESTROY, 0, 0);
  DropQueuedMessages(window);
  std::erase(windows, window);
  delete window;
}

void ShowPlatformWindow(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->shown) return;
  window->shown = true;
  window->proc(window, WM_SIZE, SIZE_RESTORED, ClientSizeParam(window));
}

WindowProc GetWindowProc(const PlatformWindow* window) { return window->proc; }
void SetWindowUserValue(PlatformWindow* window, void* value) { window->userValue = value; }
void* GetWindowUserValue(PlatformWindow* window) { return window->userValue; }

// No window manager: a framed window's outer rectangle is its client area.
void AdjustWindowRectForStyle(int*, int*, int*, int*, uint32_t) {}

void ReadScreenSize(int* width, int* height) {
  *width = screenWidth;
  *height = screenHeight;
}

void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight) {
  *x = window->x;
  *y = window->y;
  ReadClientSize(window, clientWidth, clientHeight);
}

// Nothing comes from outside: what is queued is what the program posted.
int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message) { return TakeQueuedMessage(filter, message); }

void WaitWindowMessage() {
  if (IsMessagePostedSinceTake()) return;
  // Only this thread posts, so nothing can arrive while it waits: the wait is a short pause, as allowed.
  std::this_thread::sleep_for(waitSlice);
}

// There is no display whose mode could change: every switch is refused, and there is nothing to give back.
int SwitchDisplayMode(int, int, int) { return 0; }
void RestoreDisplayMode() {}
void ShowMouseCursor(int) {}

uint32_t GetWindowStyle(PlatformWindow* window) { return IsPlatformWindow(window) ? window->style : 0; }

void SetWindowStyle(PlatformWindow* window, uint32_t style) {
  if (IsPlatformWindow(window)) window->style = style;
}

int SetWindowRegion(PlatformWindow* window, int left, int top, int right, int bottom) {
  // The same rule as over SDL, so that a program behaves alike on both.
  if (!IsPlatformWindow(window) || left != 0 || top != 0 || right <= 0 || bottom <= 0) return 0;
  window->regionRight = right;
  window->regionBottom = bottom;
  return 1;
}

void ResizePlatformWindow(PlatformWindow* window, int width, int height) {
  if (!IsPlatformWindow(window) || width <= 0 || height <= 0) return;
  window->width = width;
  window->height = height;
}

// There is no screen saver here; the answer follows the same rule as elsewhere all the same.
int IsScreenSaverAllowed() {
  return std::none_of(windows.begin(), windows.end(), [](const PlatformWindow* window) { return window->openGl; })
             ? 1
             : 0;
}

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  holdings->windows = int(windows.size());
  holdings->regions = int(std::count_if(windows.begin(), windows.end(),
                                        [](const PlatformWindow* window) { return window->regionRight > 0; }));
  holdings->paintRecords = 0;  // painting keeps nothing here
  holdings->openFonts = CountOpenFonts();
}
