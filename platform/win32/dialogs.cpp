// The modal warning box on Windows: MessageBoxA with no owner window, the warning icon and one OK button.
#include "platform/dialogs.h"

#include <cstdio>

#include "platform/windows_names.h"

namespace {
WarningBoxRecorder recorder = nullptr;
}

void ShowWarningBox(const char* caption, const char* text) {
  if (recorder != nullptr) {
    recorder(caption, text);
    return;
  }
  if (MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING) == 0) {
    // Without a way to show the box, the message must still reach the user.
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
}

void RecordWarningBoxes(WarningBoxRecorder newRecorder) { recorder = newRecorder; }
