// What gl_surface.cpp offers the backend's other files: the driver's WGL extension functions.
#pragma once

// A function of WGL_EXT_swap_control for the current context; null where the driver does not list the extension.
void* SwapControlFunction(const char* name);
