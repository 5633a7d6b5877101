// The null backend's OpenGL side: no window carries a surface, so no context is made and a swap does nothing.
#include "platform/gl_surface.h"

PlatformWindow* GetWindowSurface(PlatformWindow*) { return nullptr; }
GLContextHandle CreateGLContext(PlatformWindow*) { return nullptr; }
int MakeGLContextCurrent(PlatformWindow*, GLContextHandle) { return 0; }
void DeleteGLContext(GLContextHandle) {}
void SwapSurfaceBuffers(PlatformWindow*) {}
SwapPacing ReadSwapPacing(PlatformWindow*) { return SwapPacing{0, 0}; }

// There is no driver to load early.
void StartGLDriverPreload() {}
void StopGLDriverPreload() {}
