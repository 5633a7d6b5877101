// Painting the launcher: the skin, then its labels, grey or red as the mode and the pointer say.
#include "launcher/launcher_layout.h"
#include "launcher/launcher_state.h"
#include "platform/window_paint.h"

void PaintLauncher(PlatformWindow* window) {
  InvalidateWindowRect(window, &buttonRow, 0);
  if (overFullscreen || overWindowed) InvalidateWindowRect(window, &modeRows, 0);
  PaintContext* paint = BeginWindowPaint(window);
  CopyMemoryToWindow(paint, 0, 0, launcherWidth, launcherHeight, skinDC, 0, 0);
  SetTextColour(paint, labelGrey);  // text is always drawn without a background here
  DrawTextAt(paint, 110, 2, "Demo Setup");
  DrawTextAt(paint, 110, 33, "Video Mode");
  if (selectedMode == 1) {
    SetTextColour(paint, highlightRed);
    DrawTextAt(paint, 110, 65, "800x600x32");
    SetTextColour(paint, labelGrey);
    DrawTextAt(paint, 113, 85, "Windowed");
  } else if (selectedMode == 2) {
    SetTextColour(paint, highlightRed);
    DrawTextAt(paint, 113, 85, "Windowed");
    SetTextColour(paint, labelGrey);
    DrawTextAt(paint, 110, 65, "800x600x32");
  }
  SetTextColour(paint, labelGrey);
  DrawTextAt(paint, 67, 120, "Run");
  DrawTextAt(paint, 209, 120, "Exit");
  if (overRun) {
    SetTextColour(paint, highlightRed);
    DrawTextAt(paint, 67, 120, "Run");
  }
  if (overExit) {
    SetTextColour(paint, highlightRed);
    DrawTextAt(paint, 209, 120, "Exit");
  }
  EndWindowPaint(paint);
}
