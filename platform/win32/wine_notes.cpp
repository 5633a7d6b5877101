// Under Wine on a Unix desktop: what the user is told about the screen's mode, which Wine cannot always give back.
//
// Wine switches the X screen's mode for a fullscreen run and gives it back when the program restores it. It turns
// a SIGINT into a Ctrl+C event only for a process with a console (one started from `wine cmd`), and a SIGTERM or
// SIGHUP ends any of its processes at once: a run ended so leaves the X screen in the switched mode. The user is
// told, on standard error, which Wine passes to the terminal the program was started from, how to end the run
// well and how to get the screen's own mode back.
#include "platform/win32/wine_notes.h"

#include <cstdio>

#include "platform/windows_names.h"

const char* WineVersion() {
  using VersionGetter = const char*(CDECL*)();
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  const auto version = ntdll != nullptr ? reinterpret_cast<VersionGetter>(reinterpret_cast<void*>(
                                              GetProcAddress(ntdll, "wine_get_version")))
                                        : nullptr;
  return version != nullptr ? version() : nullptr;
}

void NoteScreenModeSwitch(int width, int height, int bitsPerPixel, int switched) {
  if (WineVersion() == nullptr) return;
  if (switched)
    std::fprintf(stderr,
                 "wintergreet: the screen runs at %dx%d until the demo ends: Escape ends it, and so does Ctrl+C "
                 "when it was started as `wine cmd /c wintergreet.exe`. Ended otherwise (its terminal closed, a "
                 "kill), it leaves the screen so: `xrandr -s 0` gives the screen its own mode back.\n",
                 width, height);
  else
    std::fprintf(stderr,
                 "wintergreet: Wine could not switch the screen to %dx%dx%d, so the demo runs in a window. Wine "
                 "switches only to modes the X server lists (`xrandr` shows them); in a Wine desktop of that size "
                 "it always can: wine explorer /desktop=wintergreet,%dx%d wintergreet.exe\n",
                 width, height, bitsPerPixel, width, height);
  std::fflush(stderr);
}
