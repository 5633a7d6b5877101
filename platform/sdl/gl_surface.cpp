// The OpenGL side of a window: its drawing surface, rendering context and buffer swap. The surface is made with
// the window, in the one format RequestOpenGlSurface (window_system.cpp) asks for; platform/fixed_surface_format.cpp
// answers for it.
#include "platform/gl_surface.h"

#include <SDL.h>

#include "platform/sdl/window_internal.h"
#include "platform/window_system.h"

PlatformWindow* GetWindowSurface(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || !(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_OPENGL)) return nullptr;
  return window;
}

GLContextHandle CreateGLContext(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr) return nullptr;
  SDL_GLContext context = SDL_GL_CreateContext(surface->sdl);
  // SDL makes a new context current at once; the program makes it current itself, as a separate step.
  if (context != nullptr) SDL_GL_MakeCurrent(surface->sdl, nullptr);
  return context;
}

int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context) {
  if (GetWindowSurface(surface) == nullptr) return 0;
  if (SDL_GL_MakeCurrent(surface->sdl, context) != 0) return 0;
  // One swap per display refresh keeps the per-frame animation at the display's pace; where the driver
  // refuses (Xvfb does), the frame loop spaces the frames itself (ReadSwapPacing tells it).
  if (context != nullptr) SDL_GL_SetSwapInterval(1);
  return 1;
}

void DeleteGLContext(GLContextHandle context) {
  if (context != nullptr) SDL_GL_DeleteContext(context);
}

void SwapSurfaceBuffers(PlatformWindow* surface) {
  if (GetWindowSurface(surface) != nullptr) SDL_GL_SwapWindow(surface->sdl);
}
