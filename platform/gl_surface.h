// The OpenGL side of a window: its drawing surface, pixel format, rendering context and buffer swap.
#pragma once

struct PlatformWindow;
using GLContextHandle = void*;

struct PixelFormatRequest {
  int doubleBuffer;  // 1: a back buffer to draw into and swap
  int colorBits;
  int alphaBits;  // at least this many
  int depthBits;  // at least this many
};

// The window's drawing surface ("device context"): the window itself when it carries OpenGL, else null.
PlatformWindow* GetWindowSurface(PlatformWindow* window);
// A format index (1) when the surface can give what the request asks; 0 otherwise.
int ChoosePixelFormat(PlatformWindow* surface, const PixelFormatRequest* request);
int SetPixelFormat(PlatformWindow* surface, int format);
GLContextHandle CreateGLContext(PlatformWindow* surface);
// Makes the context current on the surface (a null context releases the current one); asks for
// buffer swaps paced by the display where the driver allows it.
int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context);
void DeleteGLContext(GLContextHandle context);
void SwapSurfaceBuffers(PlatformWindow* surface);
