// The headless backend's OpenGL: Mesa's surfaceless EGL platform and an offscreen pixel buffer, no display at all.
#pragma once

// Desktop OpenGL, compatibility profile, drawing into an EGL pixel buffer of 8-bit colour with alpha and a
// depth buffer: the same layout as the display window's surface. The handles are EGL's; null when there is none.
struct OffscreenGl {
  void* display;
  void* context;
  void* surface;
  int width;
  int height;
  char failure[256];  // why the last open failed, as a sentence for the user
};

// Opens the context and its pixel buffer and makes them current on this thread.
// 1 ready; 0 with `failure` filled, and nothing left open.
int OpenOffscreenGl(OffscreenGl* gl, int width, int height);
// Releases everything, newest first; nothing happens for what is not open.
void CloseOffscreenGl(OffscreenGl* gl);
