// Windows in a web page: each window is a record (platform/window_records.cpp) with a canvas centred in the page,
// and its procedure sees the same messages in the same order as over SDL (the classes and the queue are
// platform/window_classes.cpp and platform/message_queue.cpp). The page queues keys, pointer moves and presses; the
// program takes them here, in its own loop, and yields to the browser whenever it waits.
#include "platform/window_system.h"

#include "platform/backend_windows.h"
#include "platform/fonts.h"
#include "platform/web/page.h"
#include "platform/web/window_internal.h"
#include "platform/window_paint.h"

namespace {

// Moves what the page saw into the program's queue, for windows that still exist.
void TakePageInput() {
  int32_t event[4];
  while (WebPageTakeEvent(event)) {
    auto* window = reinterpret_cast<PlatformWindow*>(uintptr_t(uint32_t(event[0])));
    if (IsPlatformWindow(window)) PostWindowMessage(window, unsigned(event[1]), uintptr_t(uint32_t(event[2])), event[3]);
  }
}

}  // namespace

int StartWindowSystem() {
  WebPageListen();
  StartWindowRecords();
  return 1;
}

void StopWindowSystem() {
  StopWindowRecords();
  WebPageProgramEnded();  // the program's run is over: the page takes over again
}

PlatformWindow* CreatePlatformWindow(const WindowCreation* creation) {
  PlatformWindow* window = NewWindowRecord(creation);
  if (window == nullptr) return nullptr;
  if (!WebPageOpenWindow(PageId(window), window->openGl ? 1 : 0, window->width, window->height,
                         creation->title != nullptr ? creation->title : "")) {
    delete window;
    return nullptr;
  }
  return EnterWindowRecord(window, creation);
}

void DestroyPlatformWindow(PlatformWindow* window) {
  if (!BeginWindowRecordRemoval(window)) return;
  ForgetWindowPaint(window);
  WebPageCloseWindow(PageId(window));
  LeaveWindowRecord(window);
}

void ShowPlatformWindow(PlatformWindow* window) {
  if (!MarkWindowRecordShown(window)) return;
  WebPageShowWindow(PageId(window));
  SendClientSize(window);
  // A canvas that appears is exposed, as a window uncovered: all of it is painted, from a white background.
  if (!window->openGl) {
    InvalidateWindowRect(window, nullptr, 1);
    PostWindowMessage(window, WM_PAINT, 0, 0);
  }
}

// The page is the screen: windows are centred in it by the page itself, wherever the program places them.
void ReadScreenSize(int* width, int* height) {
  *width = WebPageWidth();
  *height = WebPageHeight();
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
void ShowMouseCursor(int show) { WebPageShowPointer(show); }

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  CountWindowRecords(&holdings->windows, &holdings->regions);
  holdings->paintRecords = CountPaintRecords();
  holdings->openFonts = CountOpenFonts();
}
