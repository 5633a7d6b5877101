// The shell's process-wide state and the one way the program asks itself to stop.
#include "app/display_window.h"
#include "app/shell.h"
#include "platform/clock.h"
#include "platform/window_system.h"

// Taken during static initialisation, so the opening delay also counts the time spent in the launcher.
const uint32_t sceneStartTick = ReadTickCount();
int32_t keepRunning = 0;
int32_t chosenFullscreen = 0;

void RequestQuit(DisplayWindow* record) {
  PostWindowMessage(record->window, WM_QUIT, 0, 0);
  keepRunning = 0;
}
