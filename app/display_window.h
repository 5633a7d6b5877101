// The OpenGL display window: its record, class, key table, creation, view set-up and tear-down.
#pragma once
#include <cstdint>

#include "platform/gl_surface.h"
#include "platform/window_messages.h"
#include "scene/program_link.h"  // the record and key table, shared with the scene

inline constexpr int programIconNumber = 101;

// Fills the record for a display window of the design's size and depth, with the title and the mode given
// (1 fullscreen, 0 windowed); no window is made yet.
void PrepareDisplayRecord(DisplayWindow* record, KeyboardState* keys, WindowClassInfo* classInfo, const char* title,
                          int32_t fullscreen);

int RegisterDisplayClass(WindowClassInfo* classInfo);
int CreateDisplayWindow(DisplayWindow* record);
int DestroyDisplayWindow(DisplayWindow* record);
int ChangeDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel);
void ReshapeView(int32_t width, int32_t height);
intptr_t DisplayWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam);
