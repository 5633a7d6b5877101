// The launcher's process-wide state and the operations its files share (tests look at them too).
#pragma once
#include <cstdint>

#include "platform/window_messages.h"

struct MemoryBitmap;
struct MemoryContext;
struct PlatformCursor;

// The values the process starts with; the hover flags start at 0 and the handles at null.
inline constexpr int32_t launcherResultAtStart = 1;  // closing the window before any choice runs fullscreen
inline constexpr int32_t selectedModeAtStart = 1;
inline constexpr uint8_t dragEnabledAtStart = 1;

extern int32_t launcherResult;  // what RunLauncher answers when its loop ends
extern int32_t selectedMode;    // the highlighted video mode: 1 fullscreen, 2 windowed
extern uint8_t dragEnabled;     // a left press first runs the system's move loop
// Whether the pointer was inside each hot area at the last mouse move.
extern uint8_t overRun, overExit, overCloseBox, overFullscreen, overWindowed;
extern PlatformWindow* launcherWindow;
extern MemoryBitmap* skinBitmap;
extern MemoryContext* skinDC;  // holds skinBitmap for the launcher's whole life
extern PlatformCursor* hotCursor;  // the cross, over a hot area
// The arrow of the "Setup" class, shown elsewhere: the platform's classes carry no cursor of their own.
extern PlatformCursor* classCursor;

int CreateLauncherWindow(int width, int height);
void ApplyLauncherFrame();
void PaintLauncher(PlatformWindow* window);
intptr_t LauncherWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
