// Windows in a web page: each window is a canvas centred in the page, and its procedure sees the same messages in
// the same order as over SDL (the classes and the queue are platform/window_classes.cpp and
// platform/message_queue.cpp). The page queues keys, pointer moves and presses; the program takes them here, in
// its own loop, and yields to the browser whenever it waits.
#include "platform/window_system.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/backend_windows.h"
#include "platform/fonts.h"
#include "platform/web/page.h"
#include "platform/web/window_internal.h"
#include "platform/window_paint.h"

namespace {

std::vector<PlatformWindow*> windows;
bool started = false;

intptr_t ClientSizeParam(const PlatformWindow* window) {
  int width = 0, height = 0;
  ReadClientSize(window, &width, &height);
  return PackPoint(width, height);
}

// Moves what the page saw into the program's queue, for windows that still exist.
void TakePageInput() {
  int32_t event[4];
  while (WebPageTakeEvent(event)) {
    auto* window = reinterpret_cast<PlatformWindow*>(uintptr_t(uint32_t(event[0])));
    if (IsPlatformWindow(window)) PostWindowMessage(window, unsigned(event[1]), uintptr_t(uint32_t(event[2])), event[3]);
  }
}

EM_JS(int, PageWidth, (), { return window.innerWidth | 0; });
EM_JS(int, PageHeight, (), { return window.innerHeight | 0; });
EM_JS(void, ShowPagePointer, (int show), { document.body.style.cursor = show ? "" : "none"; });

}  // namespace

void ReadClientSize(const PlatformWindow* window, int* width, int* height) {
  *width = window->regionRight > 0 ? std::min(window->width, window->regionRight) : window->width;
  *height = window->regionBottom > 0 ? std::min(window->height, window->regionBottom) : window->height;
}

int StartWindowSystem() {
  WebPageListen();
  started = true;
  return 1;
}

void StopWindowSystem() {
  while (!windows.empty()) DestroyPlatformWindow(windows.back());
  ClearMessageQueue();
  ForgetWindowClasses();
  started = false;
  WebPageProgramEnded();  // the program's run is over: the page takes over again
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
  if (!WebPageOpenWindow(PageId(window), window->openGl ? 1 : 0, window->width, window->height,
                         creation->title != nullptr ? creation->title : "")) {
    delete window;
    return nullptr;
  }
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
  ForgetWindowPaint(window);
  WebPageCloseWindow(PageId(window));
  std::erase(windows, window);
  delete window;
}

void ShowPlatformWindow(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->shown) return;
  window->shown = true;
  WebPageShowWindow(PageId(window));
  window->proc(window, WM_SIZE, SIZE_RESTORED, ClientSizeParam(window));
  // A canvas that appears is exposed, as a window uncovered: all of it is painted, from a white background.
  if (!window->openGl) {
    InvalidateWindowRect(window, nullptr, 1);
    PostWindowMessage(window, WM_PAINT, 0, 0);
  }
}

WindowProc GetWindowProc(const PlatformWindow* window) { return window->proc; }
void SetWindowUserValue(PlatformWindow* window, void* value) { window->userValue = value; }
void* GetWindowUserValue(PlatformWindow* window) { return window->userValue; }

// The page draws no frame: a framed window's outer rectangle is its client area.
void AdjustWindowRectForStyle(int*, int*, int*, int*, uint32_t) {}

// The page is the screen: windows are centred in it by the page itself, wherever the program places them.
void ReadScreenSize(int* width, int* height) {
  *width = PageWidth();
  *height = PageHeight();
}

void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight) {
  *x = window->x;
  *y = window->y;
  ReadClientSize(window, clientWidth, clientHeight);
}

int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message) {
  TakePageInput();
  return TakeQueuedMessage(filter, message);
}

void WaitWindowMessage() {
  TakePageInput();
  if (IsMessagePostedSinceTake()) return;
  WebPageWaitForInput();  // the browser runs meanwhile: this is where the page's events come in
}

// The display mode cannot change from a page: the Fullscreen API shows the next scene canvas on the whole screen
// instead, scaled with its aspect kept. The request goes out when that canvas is made, still inside the click on
// Run that browsers ask for; a refusal leaves the scene in its canvas in the page.
int SwitchDisplayMode(int width, int height, int bitsPerPixel) {
  (void)width;
  (void)height;
  (void)bitsPerPixel;
  WebPageWantFullscreen(1);
  return 1;
}
void RestoreDisplayMode() { WebPageWantFullscreen(0); }
void ShowMouseCursor(int show) { ShowPagePointer(show); }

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

// A page cannot hold off the screen saver; the answer follows the same rule as elsewhere all the same.
int IsScreenSaverAllowed() {
  return std::none_of(windows.begin(), windows.end(), [](const PlatformWindow* window) { return window->openGl; })
             ? 1
             : 0;
}

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  holdings->windows = int(windows.size());
  holdings->regions = int(std::count_if(windows.begin(), windows.end(),
                                        [](const PlatformWindow* window) { return window->regionRight > 0; }));
  holdings->paintRecords = CountPaintRecords();
  holdings->openFonts = CountOpenFonts();
}
