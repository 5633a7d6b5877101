// The warning box on every backend: the recorder tests put in place of the box, and standard error where the
// system cannot show one. The box itself is the backend's (ShowSystemWarningBox).
#include "platform/dialogs.h"

#include <cstdio>

#include "platform/backend_dialogs.h"

namespace {
WarningBoxRecorder recorder = nullptr;
}

void ShowWarningBox(const char* caption, const char* text) {
  if (recorder != nullptr) {
    recorder(caption, text);
    return;
  }
  if (!ShowSystemWarningBox(caption, text)) {
    // Without a way to show the box, the message must still reach the user.
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
}

void RecordWarningBoxes(WarningBoxRecorder newRecorder) { recorder = newRecorder; }
