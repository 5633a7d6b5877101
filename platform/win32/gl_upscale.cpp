// A frame drawn in the program's pixels, scaled up to a window drawn at a higher DPI just before the swap.
//
// The scene sets its own viewports in the program's pixels, so on a screen above 100 % it draws into the bottom
// left of the larger back buffer; that part is copied into a texture and drawn back over the whole window
// (pixel for pixel at a whole scale, smoothly between). Every piece of OpenGL state touched is put back, as the
// scene's next frame starts from what its last one left.
#include <initializer_list>

#include "platform/gl.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/gl_upscale.h"
#include "platform/win32/window_internal.h"

namespace {

// The texture the frame is copied into, in the context it belongs to. Its sides are powers of two, which every
// OpenGL since 1.0 takes.
struct FrameTexture {
  HGLRC context;
  GLuint name;
  int width, height;
};
FrameTexture frameTexture{nullptr, 0, 0, 0};

int PowerOfTwoAtLeast(int length) {
  int power = 1;
  while (power < length) power *= 2;
  return power;
}

// The texture for a frame of that size in the current context, made or grown as needed.
GLuint TextureFor(int width, int height) {
  HGLRC context = wglGetCurrentContext();
  if (frameTexture.context != context) {
    frameTexture = FrameTexture{context, 0, 0, 0};
    glGenTextures(1, &frameTexture.name);
  }
  glBindTexture(GL_TEXTURE_2D, frameTexture.name);
  if (frameTexture.width < width || frameTexture.height < height) {
    frameTexture.width = PowerOfTwoAtLeast(width);
    frameTexture.height = PowerOfTwoAtLeast(height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, frameTexture.width, frameTexture.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  return frameTexture.name;
}

}  // namespace

void ForgetFrameScaling(HGLRC context) {
  // The texture goes with its context.
  if (frameTexture.context == context) frameTexture = FrameTexture{nullptr, 0, 0, 0};
}

void ScaleFrameToWindow(HWND window) {
  const int dpi = WindowDpi(window);
  if (dpi == programDpi || wglGetCurrentContext() == nullptr) return;
  RECT client{};
  GetClientRect(window, &client);
  const int screenWidth = client.right, screenHeight = client.bottom;
  const int width = ToProgramPixels(screenWidth, dpi), height = ToProgramPixels(screenHeight, dpi);
  if (width <= 0 || height <= 0) return;

  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glReadBuffer(GL_BACK);
  TextureFor(width, height);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  const GLint filter = IsWholeScale(dpi) ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  for (GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_FOG, GL_ALPHA_TEST, GL_SCISSOR_TEST,
                            GL_STENCIL_TEST, GL_CULL_FACE, GL_TEXTURE_1D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                            GL_COLOR_LOGIC_OP, GL_DITHER})
    glDisable(capability);
  glEnable(GL_TEXTURE_2D);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glViewport(0, 0, screenWidth, screenHeight);
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  const float right = float(width) / float(frameTexture.width), top = float(height) / float(frameTexture.height);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, -1);
  glTexCoord2f(right, 0);
  glVertex2f(1, -1);
  glTexCoord2f(right, top);
  glVertex2f(1, 1);
  glTexCoord2f(0, top);
  glVertex2f(-1, 1);
  glEnd();

  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glPopAttrib();  // the matrix mode, viewport, enables, binding and texture environment the program had
}
