// The OpenGL side of a window: its drawing surface, pixel format, rendering context and buffer swap.
#pragma once

struct PlatformWindow;
using GLContextHandle = void*;

struct SurfaceFormatRequest {
  int doubleBuffer;  // 1: a back buffer to draw into and swap
  int colorBits;
  int alphaBits;  // at least this many
  int depthBits;  // at least this many
};

// The window's drawing surface ("device context"): the window itself when it carries OpenGL, else null.
PlatformWindow* GetWindowSurface(PlatformWindow* window);
// A format index (1) when the surface can give what the request asks; 0 otherwise.
int ChooseSurfaceFormat(PlatformWindow* surface, const SurfaceFormatRequest* request);
int SetSurfaceFormat(PlatformWindow* surface, int format);
GLContextHandle CreateGLContext(PlatformWindow* surface);
// Makes the context current on the surface (a null context releases the current one); asks for
// buffer swaps paced by the display where the driver allows it.
int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context);
void DeleteGLContext(GLContextHandle context);
void SwapSurfaceBuffers(PlatformWindow* surface);

// How the display paces buffer swaps on the surface, read while its context is current.
struct SwapPacing {
  int swapInterval;  // the swap interval the driver accepted: 0 when it refused and swaps return at once
  int refreshRate;   // the refresh rate of the window's display in Hz; 0 when the display does not say
};
SwapPacing ReadSwapPacing(PlatformWindow* surface);

// Asks for the OpenGL driver to be loaded on a thread of its own, with a display connection of its own, once the
// first window has been painted (the launcher, waiting for its user): the first window with an OpenGL surface is
// then made without loading it. Called once, early, by the main thread. Nothing
// depends on it: where the driver was not loaded early, the window loads it itself.
void StartGLDriverPreload();
// Waits for that thread and closes its connection; called once by the main thread before the window system stops.
// (A window with an OpenGL surface also waits for the thread before it is made.)
void StopGLDriverPreload();
