// The launcher's process-wide state, with the values it starts from.
#include "launcher/launcher_state.h"

int32_t launcherResult = launcherResultAtStart;
int32_t selectedMode = selectedModeAtStart;
uint8_t dragEnabled = dragEnabledAtStart;
uint8_t overRun = 0;
uint8_t overExit = 0;
uint8_t overCloseBox = 0;
uint8_t overFullscreen = 0;
uint8_t overWindowed = 0;
PlatformWindow* launcherWindow = nullptr;
MemoryBitmap* skinBitmap = nullptr;
MemoryContext* skinDC = nullptr;
PlatformCursor* hotCursor = nullptr;
PlatformCursor* classCursor = nullptr;
