// The null backend's pointer: there is no mouse, so no cursor is known.
#include "platform/pointer.h"

PlatformCursor* LoadSystemCursor(SystemCursorName) { return nullptr; }
void SetPointerCursor(PlatformCursor*) {}
