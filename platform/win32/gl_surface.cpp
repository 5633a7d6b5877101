// The OpenGL side of a window on Win32: the window's own device context, its pixel format, a WGL rendering
// context and SwapBuffers, with swaps paced by the display through WGL_EXT_swap_control where the driver has it.
#include "platform/gl_surface.h"

#include <cstring>

#include "platform/gl.h"
#include "platform/win32/gl_surface_internal.h"
#include "platform/win32/gl_upscale.h"
#include "platform/win32/window_internal.h"

namespace {

using SwapIntervalSetter = BOOL(WINAPI*)(int interval);

// The window's own device context (its class has CS_OWNDC): the same one for the window's whole life, which
// releasing does not end; so the surface is the window, and its context is fetched where it is used.
HDC SurfaceContext(PlatformWindow* surface) { return GetDC(WindowHandle(surface)); }

}  // namespace

void* SwapControlFunction(const char* name) {
  // PROC is a function type of its own: the addresses go through void*.
  using ExtensionsGetter = const char*(WINAPI*)();
  auto extensions =
      reinterpret_cast<ExtensionsGetter>(reinterpret_cast<void*>(wglGetProcAddress("wglGetExtensionsStringEXT")));
  const char* names = extensions != nullptr ? extensions() : nullptr;
  if (names == nullptr || std::strstr(names, "WGL_EXT_swap_control") == nullptr) return nullptr;
  return reinterpret_cast<void*>(wglGetProcAddress(name));
}

PlatformWindow* GetWindowSurface(PlatformWindow* window) {
  if (!IsPlatformWindow(window)) return nullptr;
  const WindowClass* windowClass = ProgramClassOf(WindowHandle(window));
  return windowClass != nullptr && windowClass->openGl ? window : nullptr;
}

int ChooseSurfaceFormat(PlatformWindow* surface, const SurfaceFormatRequest* request) {
  if (GetWindowSurface(surface) == nullptr || request == nullptr) return 0;
  PIXELFORMATDESCRIPTOR wanted{};
  wanted.nSize = sizeof wanted;
  wanted.nVersion = 1;
  wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (request->doubleBuffer ? PFD_DOUBLEBUFFER : 0);
  wanted.iPixelType = PFD_TYPE_RGBA;
  wanted.cColorBits = BYTE(request->colorBits);
  wanted.cAlphaBits = BYTE(request->alphaBits);
  wanted.cDepthBits = BYTE(request->depthBits);
  wanted.iLayerType = PFD_MAIN_PLANE;
  return ChoosePixelFormat(SurfaceContext(surface), &wanted);
}

int SetSurfaceFormat(PlatformWindow* surface, int format) {
  if (GetWindowSurface(surface) == nullptr) return 0;
  HDC dc = SurfaceContext(surface);
  PIXELFORMATDESCRIPTOR described{};
  if (DescribePixelFormat(dc, format, sizeof described, &described) == 0) return 0;
  return SetPixelFormat(dc, format, &described) ? 1 : 0;
}

GLContextHandle CreateGLContext(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr) return nullptr;
  return wglCreateContext(SurfaceContext(surface));
}

int MakeGLContextCurrent(PlatformWindow* surface, GLContextHandle context) {
  if (GetWindowSurface(surface) == nullptr) return 0;
  if (!wglMakeCurrent(SurfaceContext(surface), static_cast<HGLRC>(context))) return 0;
  // One swap per display refresh keeps the per-frame animation at the display's pace; where the driver
  // refuses, the frame loop spaces the frames itself (ReadSwapPacing tells it).
  if (context != nullptr)
    if (auto setInterval = reinterpret_cast<SwapIntervalSetter>(SwapControlFunction("wglSwapIntervalEXT")))
      setInterval(1);
  return 1;
}

void DeleteGLContext(GLContextHandle context) {
  if (context == nullptr) return;
  ForgetFrameScaling(static_cast<HGLRC>(context));
  wglDeleteContext(static_cast<HGLRC>(context));
}

void SwapSurfaceBuffers(PlatformWindow* surface) {
  if (GetWindowSurface(surface) == nullptr) return;
  ScaleFrameToWindow(WindowHandle(surface));
  SwapBuffers(SurfaceContext(surface));
}

// OpenGL32 is loaded with the program itself, and its driver with the first context: there is nothing to load
// ahead of the first window.
void StartGLDriverPreload() {}
void StopGLDriverPreload() {}
