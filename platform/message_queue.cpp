// The message queue of the backends that keep their own windows (SDL, headless): messages posted in order, sent
// and dispatched to the window's procedure, and what the system does with a message a procedure leaves to it.
// Peeking and waiting stay with each backend, which first queues what its system reports.
#include <deque>

#include "platform/backend_windows.h"

namespace {
std::deque<WindowMessage> queue;
bool postedSinceTake = false;
}  // namespace

int TakeQueuedMessage(PlatformWindow* filter, WindowMessage* message) {
  postedSinceTake = false;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (filter == nullptr || it->window == filter) {
      *message = *it;
      queue.erase(it);
      return 1;
    }
  }
  return 0;
}

int IsMessagePostedSinceTake() { return postedSinceTake ? 1 : 0; }

void DropQueuedMessages(const PlatformWindow* window) {
  std::erase_if(queue, [window](const WindowMessage& message) { return message.window == window; });
}

void ClearMessageQueue() {
  queue.clear();
  postedSinceTake = false;
}

intptr_t DispatchWindowMessage(const WindowMessage* message) {
  if (message->window == nullptr) return 0;  // a thread message has no procedure
  return SendWindowMessage(message->window, message->message, message->wParam, message->lParam);
}

intptr_t SendWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (!IsPlatformWindow(window)) return 0;
  return GetWindowProc(window)(window, message, wParam, lParam);
}

void PostWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  queue.push_back(WindowMessage{window, message, wParam, lParam});
  postedSinceTake = true;
}

void PostThreadQuit(int exitCode) { PostWindowMessage(nullptr, WM_QUIT, uintptr_t(exitCode), 0); }

intptr_t DefaultWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyPlatformWindow(window);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 asks the window to close, also where no window manager turns it into a close request.
      if (wParam == VK_F4 && (lParam & (intptr_t(1) << 29))) SendWindowMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0u) == SC_CLOSE) SendWindowMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_ENDSESSION:
      // A window that has no answer of its own closes, so that the program still ends in its own way
      // (a switched display mode given back, the music stopped) rather than being cut off.
      if (wParam != 0) SendWindowMessage(window, WM_CLOSE, 0, 0);
      return 0;
    default:
      return 0;
  }
}
