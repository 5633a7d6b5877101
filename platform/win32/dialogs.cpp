// The modal warning box on Windows: MessageBoxA with no owner window, the warning icon and one OK button.
#include "platform/backend_dialogs.h"
#include "platform/win32/message_queue_internal.h"
#include "platform/windows_names.h"

int ShowSystemWarningBox(const char* caption, const char* text) {
  // The launcher leaves its quit request on the thread's queue; the box's own message loop would end on it at
  // once, before anyone could read the box.
  SetThreadQuitAside();
  return MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING) != 0 ? 1 : 0;
}
