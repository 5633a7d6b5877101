// Windows with no display at all: each window is a record (platform/window_records.cpp), and its procedure sees the
// same messages in the same order as over SDL (the classes and the queue are platform/window_classes.cpp and
// platform/message_queue.cpp). Nothing comes from outside (no pointer, no keys); what the program posts and sends is
// all there is.
#include "platform/window_system.h"

#include <chrono>
#include <thread>

#include "platform/backend_windows.h"
#include "platform/fonts.h"
#include "platform/window_records.h"

namespace {

// An imagined screen, so that code which places windows in the middle of the screen finds room.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// A wait with nothing to wait for: long enough to cost nothing, short enough to look again soon.
constexpr auto waitSlice = std::chrono::milliseconds(10);

}  // namespace

int StartWindowSystem() {
  StartWindowRecords();
  return 1;
}

void StopWindowSystem() { StopWindowRecords(); }

PlatformWindow* CreatePlatformWindow(const WindowCreation* creation) {
  PlatformWindow* window = NewWindowRecord(creation);
  return window != nullptr ? EnterWindowRecord(window, creation) : nullptr;
}

void DestroyPlatformWindow(PlatformWindow* window) {
  if (BeginWindowRecordRemoval(window)) LeaveWindowRecord(window);
}

void ShowPlatformWindow(PlatformWindow* window) {
  if (MarkWindowRecordShown(window)) SendClientSize(window);
}

void ReadScreenSize(int* width, int* height) {
  *width = screenWidth;
  *height = screenHeight;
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

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  CountWindowRecords(&holdings->windows, &holdings->regions);
  holdings->paintRecords = 0;  // painting keeps nothing here
  holdings->openFonts = CountOpenFonts();
}
