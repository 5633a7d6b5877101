// Windows kept as records of the program's own (the headless and web backends): the list of windows and what both
// backends do alike, the platform calls that need nothing of a display among them.
#include "platform/window_records.h"

#include <algorithm>
#include <vector>

#include "platform/backend_windows.h"

namespace {

std::vector<PlatformWindow*> windows;
bool started = false;

}  // namespace

void ReadClientSize(const PlatformWindow* window, int* width, int* height) {
  *width = window->regionRight > 0 ? std::min(window->width, window->regionRight) : window->width;
  *height = window->regionBottom > 0 ? std::min(window->height, window->regionBottom) : window->height;
}

void StartWindowRecords() { started = true; }

void StopWindowRecords() {
  while (!windows.empty()) DestroyPlatformWindow(windows.back());
  ClearMessageQueue();
  ForgetWindowClasses();
  started = false;
}

PlatformWindow* NewWindowRecord(const WindowCreation* creation) {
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
  return window;
}

PlatformWindow* EnterWindowRecord(PlatformWindow* window, const WindowCreation* creation) {
  windows.push_back(window);
  window->proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(creation->createParam));
  return window;
}

int BeginWindowRecordRemoval(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->destroying) return 0;
  window->destroying = true;
  window->proc(window, WM_DESTROY, 0, 0);
  DropQueuedMessages(window);
  return 1;
}

void LeaveWindowRecord(PlatformWindow* window) {
  std::erase(windows, window);
  delete window;
}

int MarkWindowRecordShown(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->shown) return 0;
  window->shown = true;
  return 1;
}

void SendClientSize(PlatformWindow* window) {
  int width = 0, height = 0;
  ReadClientSize(window, &width, &height);
  window->proc(window, WM_SIZE, SIZE_RESTORED, PackPoint(width, height));
}

void CountWindowRecords(int* count, int* regions) {
  *count = int(windows.size());
  *regions = int(std::count_if(windows.begin(), windows.end(),
                               [](const PlatformWindow* window) { return window->regionRight > 0; }));
}

int IsPlatformWindow(const PlatformWindow* window) {
  return window != nullptr && std::find(windows.begin(), windows.end(), window) != windows.end() ? 1 : 0;
}

WindowProc GetWindowProc(const PlatformWindow* window) { return window->proc; }
void SetWindowUserValue(PlatformWindow* window, void* value) { window->userValue = value; }
void* GetWindowUserValue(PlatformWindow* window) { return window->userValue; }

// Nothing draws a frame: a framed window's outer rectangle is its client area.
void AdjustWindowRectForStyle(int*, int*, int*, int*, uint32_t) {}

void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight) {
  *x = window->x;
  *y = window->y;
  ReadClientSize(window, clientWidth, clientHeight);
}

uint32_t GetWindowStyle(PlatformWindow* window) { return IsPlatformWindow(window) ? window->style : 0; }

void SetWindowStyle(PlatformWindow* window, uint32_t style) {
  if (IsPlatformWindow(window)) window->style = style;
}

int SetWindowRegion(PlatformWindow* window, int left, int top, int right, int bottom) {
  // The same rule as over SDL, so that a program behaves alike everywhere.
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

// Neither a page nor a process without a display can hold off a screen saver; the answer follows the same rule as
// elsewhere all the same.
int IsScreenSaverAllowed() {
  return std::none_of(windows.begin(), windows.end(), [](const PlatformWindow* window) { return window->openGl; })
             ? 1
             : 0;
}
