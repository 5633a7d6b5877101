// The setup launcher's run: skin, window, a message loop that waits for each message, and the choice it ends with.
#include "launcher/launcher.h"

#include "launcher/launcher_layout.h"
#include "launcher/launcher_state.h"
#include "platform/memory_bitmap.h"
#include "platform/pointer.h"
#include "platform/window_system.h"

namespace {

MemoryBitmap* bitmapBeforeSkin = nullptr;  // what skinDC held before the skin, put back before release

void ReleaseSkin() {
  SelectMemoryBitmap(skinDC, bitmapBeforeSkin);
  DeleteMemoryBitmap(skinBitmap);
  skinBitmap = nullptr;
  DeleteMemoryContext(skinDC);
  skinDC = nullptr;
}

// Waits for each next message: nothing on the screen changes between messages, so looking again at once would
// only keep a processor busy for as long as the window is shown.
void RunLauncherLoop() {
  for (;;) {
    WindowMessage message{};
    if (!PeekWindowMessage(nullptr, &message)) {
      WaitWindowMessage();
      continue;
    }
    if (message.message == WM_QUIT) return;
    DispatchWindowMessage(&message);  // no character messages exist here: nothing to translate
  }
}

}  // namespace

int RunLauncher() {
  hotCursor = LoadSystemCursor(IDC_CROSS);
  skinBitmap = LoadBitmapFromResources(skinBitmapNumber);
  if (skinBitmap == nullptr) return launcherFailed;
  skinDC = CreateMemoryContext();
  bitmapBeforeSkin = SelectMemoryBitmap(skinDC, skinBitmap);
  if (CreateLauncherWindow(launcherWidth, launcherHeight) == 0) {
    ReleaseSkin();
    return launcherFailed;
  }
  ShowPlatformWindow(launcherWindow);
  RunLauncherLoop();
  ReleaseSkin();
  // Also after the system closed the window itself; its WM_DESTROY then asks for the end once more, and that
  // request stays on the thread's queue, where the display window's loop never looks.
  DestroyPlatformWindow(launcherWindow);
  launcherWindow = nullptr;
  return launcherResult;
}
