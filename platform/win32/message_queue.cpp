// The message queue on Win32: PeekMessageA, WaitMessage, DispatchMessageA, SendMessageA, PostMessageA and
// DefWindowProcA, with the two answers the contract asks of the system that Windows gives differently.
#include "platform/system.h"
#include "platform/win32/message_queue_internal.h"
#include "platform/win32/window_internal.h"
#include "platform/window_system.h"

namespace {

bool terminationDelivered = false;

// A quit posted to the thread, once a peek for one window or a warning box's own loop has met it. Windows hands
// such a quit to any peek, whatever window it asks for, and a modal box's loop ends on it; but it belongs to
// neither: it waits here for a peek that asks for the thread's messages.
bool threadQuitAside = false;
WPARAM threadQuitCode = 0;

BOOL CALLBACK PostEndSession(HWND window, LPARAM) {
  if (ProgramClassOf(window) != nullptr) PostMessageA(window, WM_ENDSESSION, TRUE, 0);
  return TRUE;
}

}  // namespace

int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message) {
  if (!terminationDelivered && TerminationRequested() != 0) {
    terminationDelivered = true;
    EnumThreadWindows(GetCurrentThreadId(), PostEndSession, 0);
  }
  MSG taken{};
  for (;;) {
    if (!PeekMessageA(&taken, WindowHandle(filter), 0, 0, PM_REMOVE)) break;
    if (filter != nullptr && taken.message == WM_QUIT && taken.hwnd == nullptr) {
      threadQuitAside = true;
      threadQuitCode = taken.wParam;
      continue;
    }
    *message = WindowMessage{PlatformWindowOf(taken.hwnd), taken.message, taken.wParam, taken.lParam};
    return 1;
  }
  // As a posted quit does, the one set aside comes when nothing else is waiting.
  if (filter != nullptr || !threadQuitAside) return 0;
  threadQuitAside = false;
  *message = WindowMessage{nullptr, WM_QUIT, threadQuitCode, 0};
  return 1;
}

void SetThreadQuitAside() {
  MSG quit{};
  // A window handle of -1 asks for the thread's own messages only.
  while (PeekMessageA(&quit, reinterpret_cast<HWND>(-1), WM_QUIT, WM_QUIT, PM_REMOVE)) {
    if (quit.hwnd != nullptr) {
      PostMessageA(quit.hwnd, WM_QUIT, quit.wParam, quit.lParam);  // a window's own: not this one's to keep
      break;
    }
    threadQuitAside = true;
    threadQuitCode = quit.wParam;
  }
}

void WaitWindowMessage() { WaitMessage(); }

intptr_t DispatchWindowMessage(const WindowMessage* message) {
  MSG dispatched{};
  dispatched.hwnd = WindowHandle(message->window);
  dispatched.message = message->message;
  dispatched.wParam = message->wParam;
  dispatched.lParam = message->lParam;
  dispatched.time = DWORD(GetMessageTime());
  const DWORD position = GetMessagePos();
  dispatched.pt = POINT{short(LOWORD(position)), short(HIWORD(position))};
  return DispatchMessageA(&dispatched);
}

intptr_t SendWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  return SendMessageA(WindowHandle(window), message, wParam, lParam);
}

void PostWindowMessage(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  PostMessageA(WindowHandle(window), message, wParam, lParam);
}

void PostThreadQuit(int exitCode) { PostQuitMessage(exitCode); }

intptr_t DefaultWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  // A window with no answer of its own to the end of the session closes, so that the program still ends in its
  // own way (a switched display mode given back, the music stopped) before the system ends the process.
  if (message == WM_ENDSESSION && wParam != 0) return SendMessageA(WindowHandle(window), WM_CLOSE, 0, 0);
  // Alt+F4 closes by the close command, as Windows' own default does; at once, where Windows posts the command.
  if (message == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & KF_ALTDOWN << 16))
    return SendMessageA(WindowHandle(window), WM_SYSCOMMAND, SC_CLOSE, 0);
  return DefWindowProcA(WindowHandle(window), message, wParam, lParam);
}

