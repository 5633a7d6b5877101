// The mouse pointer with no display: the system cursors exist as names, and there is no pointer to show them.
#include "platform/pointer.h"

struct PlatformCursor {
  SystemCursorName name;
};

PlatformCursor* LoadSystemCursor(SystemCursorName id) {
  // Shared, as system cursors are: the program never releases one.
  static PlatformCursor arrow{IDC_ARROW};
  static PlatformCursor cross{IDC_CROSS};
  if (id == IDC_ARROW) return &arrow;
  if (id == IDC_CROSS) return &cross;
  return nullptr;
}

void SetPointerCursor(PlatformCursor*) {}
