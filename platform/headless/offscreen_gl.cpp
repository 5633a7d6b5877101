// The headless backend's OpenGL: Mesa's surfaceless EGL platform and an offscreen pixel buffer, no display at all.
#include "platform/headless/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "platform/gl.h"

namespace {

const char* EglErrorName(EGLint error) {
  switch (error) {
    case EGL_NOT_INITIALIZED: return "EGL_NOT_INITIALIZED";
    case EGL_BAD_ACCESS: return "EGL_BAD_ACCESS";
    case EGL_BAD_ALLOC: return "EGL_BAD_ALLOC";
    case EGL_BAD_ATTRIBUTE: return "EGL_BAD_ATTRIBUTE";
    case EGL_BAD_CONFIG: return "EGL_BAD_CONFIG";
    case EGL_BAD_CONTEXT: return "EGL_BAD_CONTEXT";
    case EGL_BAD_DISPLAY: return "EGL_BAD_DISPLAY";
    case EGL_BAD_MATCH: return "EGL_BAD_MATCH";
    case EGL_BAD_PARAMETER: return "EGL_BAD_PARAMETER";
    default: return "an EGL error";
  }
}

int Fail(OffscreenGl* gl, const char* what) {
  const EGLint error = eglGetError();
  if (error == EGL_SUCCESS)
    std::snprintf(gl->failure, sizeof gl->failure, "%s", what);
  else
    std::snprintf(gl->failure, sizeof gl->failure, "%s (%s, 0x%04X)", what, EglErrorName(error), unsigned(error));
  CloseOffscreenGl(gl);
  return 0;
}

bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  const size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name))
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) return true;
  return false;
}

EGLint ConfigValue(EGLDisplay display, EGLConfig config, EGLint attribute) {
  EGLint value = 0;
  eglGetConfigAttrib(display, config, attribute, &value);
  return value;
}

// Exactly 8 bits in each of red, green, blue and alpha, as the display window's surface has. Software
// OpenGL rounds some blends differently into other layouts (by one step, here and there), and the point of
// drawing offscreen is to draw the very pixels the window shows.
bool ChooseWindowLikeConfig(EGLDisplay display, EGLConfig* chosen) {
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                           EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                           EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                           EGL_DEPTH_SIZE,   16,              EGL_NONE};
  EGLConfig configs[64];
  EGLint count = 0;
  if (!eglChooseConfig(display, wanted, configs, 64, &count)) return false;
  for (EGLint i = 0; i < count; ++i) {
    if (ConfigValue(display, configs[i], EGL_RED_SIZE) == 8 && ConfigValue(display, configs[i], EGL_GREEN_SIZE) == 8 &&
        ConfigValue(display, configs[i], EGL_BLUE_SIZE) == 8 && ConfigValue(display, configs[i], EGL_ALPHA_SIZE) == 8) {
      *chosen = configs[i];
      return true;
    }
  }
  return false;
}

}  // namespace

int OpenOffscreenGl(OffscreenGl* gl, int width, int height) {
  std::memset(gl, 0, sizeof *gl);
  gl->width = width;
  gl->height = height;

  // Mesa's surfaceless platform needs neither a display server nor a GPU: with no render node it draws in
  // software, exactly as it does under a virtual X display.
  if (!HasExtension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless"))
    return Fail(gl, "no OpenGL without a display here: EGL lacks Mesa's surfaceless platform");
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return Fail(gl, "no OpenGL without a display here: EGL has no platform displays");
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return Fail(gl, "no OpenGL without a display here: EGL gave no surfaceless display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) return Fail(gl, "no OpenGL driver could be started without a display");
  gl->display = display;

  if (!eglBindAPI(EGL_OPENGL_API)) return Fail(gl, "the OpenGL driver offers no desktop OpenGL");
  EGLConfig config = nullptr;
  if (!ChooseWindowLikeConfig(display, &config))
    return Fail(gl, "the OpenGL driver has no offscreen buffer of 8-bit RGBA colour with depth");
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  gl->surface = eglCreatePbufferSurface(display, config, size);
  if (gl->surface == EGL_NO_SURFACE) return Fail(gl, "the OpenGL driver refused an offscreen buffer");
  // The scene is written for the fixed-function pipeline, which only the compatibility profile keeps.
  const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                      EGL_NONE};
  gl->context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (gl->context == EGL_NO_CONTEXT) return Fail(gl, "the OpenGL driver refused a compatibility-profile context");
  if (!eglMakeCurrent(display, gl->surface, gl->surface, gl->context))
    return Fail(gl, "the OpenGL context could not be made current");
  glViewport(0, 0, width, height);
  return 1;
}

void CloseOffscreenGl(OffscreenGl* gl) {
  if (gl->display == nullptr) return;
  eglMakeCurrent(gl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (gl->context != nullptr) eglDestroyContext(gl->display, gl->context);
  gl->context = nullptr;
  if (gl->surface != nullptr) eglDestroySurface(gl->display, gl->surface);
  gl->surface = nullptr;
  eglTerminate(gl->display);
  gl->display = nullptr;
}
