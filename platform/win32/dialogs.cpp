// The modal warning box on Windows: MessageBoxA with no owner window, the warning icon and one OK button.
#include "platform/dialogs.h"

#include <cstdio>

#include "platform/win32/window_internal.h"

namespace {
WarningBoxRecorder recorder = nullptr;
}

void ShowWarningBox(const char* caption, const char* text) {
  if (recorder != nullptr) {
    recorder(caption, text);
    return;
  }
  // The launcher leaves its quit request on the thread's queue; the box's own message loop would end on it at
  // once, before anyone could read the box.
  SetThreadQuitAside();
  if (MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING) == 0) {
    // Without a way to show the box, the message must still reach the user.
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
}

void RecordWarningBoxes(WarningBoxRecorder newRecorder) { recorder = newRecorder; }
