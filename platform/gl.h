// OpenGL and GLU for every file that draws: on Windows their headers need <windows.h> first, and Windows' own
// OpenGL header stops at version 1.1, so the two later names the scene uses are given here where it lacks them.
// On the web the GL 1.x calls WebGL's emulation lacks go to the web backend's own layer.
#pragma once

#if defined(_WIN32)
#include "platform/windows_names.h"
#endif
#include <GL/gl.h>
#include <GL/glu.h>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F  // OpenGL 1.2
#endif
#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0  // EXT_bgra
#endif

#if defined(__EMSCRIPTEN__)
#include "platform/web/gl1web.h"
#endif
