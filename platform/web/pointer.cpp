// The mouse pointer over the page's windows: the system cursors as the browser's own arrow and cross.
#include "platform/pointer.h"

#include "platform/web/page.h"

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

void SetPointerCursor(PlatformCursor* cursor) {
  if (cursor != nullptr) WebPageSetLauncherCursor(cursor->name == IDC_CROSS ? 1 : 0);
}
