// Frames drawn in the program's pixels shown on a screen above 100 % (gl_upscale.cpp).
#pragma once
#include "platform/windows_names.h"

// Before a swap: the frame the program drew in its own pixels, at the bottom left of a window drawn at a higher
// DPI, scaled up to fill the window. Nothing at 96 DPI.
void ScaleFrameToWindow(HWND window);
// A context is about to be deleted: what the scaling keeps in it goes with it.
void ForgetFrameScaling(HGLRC context);
