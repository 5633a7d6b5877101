// The mouse pointer as Windows programs know it: shared system cursors, and moves only while inside a window.
#pragma once
#include "platform/windows_names.h"

struct PlatformCursor;  // a cursor shape; system cursors are shared and never released by the program

// The shared system cursor of that id; null for an id this platform does not know.
// Loading one also puts the pointer under Windows' rules for every window: no move arrives when the pointer
// leaves a window, and a window the pointer enters shows the default cursor until its own code sets one.
PlatformCursor* LoadSystemCursor(SystemCursorName id);
// Shows that cursor over the program's windows (null: leaves the cursor as it is).
void SetPointerCursor(PlatformCursor* cursor);
