// The warning box with no display: written to standard error, where a program run without one is watched.
#include "platform/dialogs.h"

#include <cstdio>

namespace {
WarningBoxRecorder recorder = nullptr;
}

void ShowWarningBox(const char* caption, const char* text) {
  if (recorder != nullptr) {
    recorder(caption, text);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", caption, text);
}

void RecordWarningBoxes(WarningBoxRecorder newRecorder) { recorder = newRecorder; }
