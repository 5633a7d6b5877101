// The modal warning box: no owner window, the warning icon, one OK button.
#include "platform/dialogs.h"

#include <SDL.h>

#include <cstdio>

namespace {
WarningBoxRecorder recorder = nullptr;
}

void ShowWarningBox(const char* caption, const char* text) {
  if (recorder != nullptr) {
    recorder(caption, text);
    return;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) != 0) {
    // Without a way to show the box, the message must still reach the user.
    std::fprintf(stderr, "%s: %s\n", caption, text);
  }
}

void RecordWarningBoxes(WarningBoxRecorder newRecorder) { recorder = newRecorder; }
