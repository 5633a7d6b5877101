// The mouse pointer on Win32: the shared system cursors, shown with SetCursor.
#include "platform/pointer.h"

PlatformCursor* LoadSystemCursor(SystemCursorName id) {
  return reinterpret_cast<PlatformCursor*>(LoadCursorA(nullptr, id));
}

void SetPointerCursor(PlatformCursor* cursor) {
  if (cursor != nullptr) SetCursor(reinterpret_cast<HCURSOR>(cursor));
}
