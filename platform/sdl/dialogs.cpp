// The modal warning box over SDL: SDL's simple message box with no owner window and the warning icon.
#include <SDL.h>

#include "platform/backend_dialogs.h"
#include "platform/sdl/gl_preload_internal.h"

int ShowSystemWarningBox(const char* caption, const char* text) {
  AwaitGLDriverPreload();  // the box is drawn by a forked copy of the program: the loading thread must be done
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) == 0 ? 1 : 0;
}
