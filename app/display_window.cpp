// The OpenGL display window: its record, class, key table, creation, view set-up and tear-down.
#include "app/display_window.h"

#include <cstring>

#include "platform/dialogs.h"
#include "platform/gl.h"
#include "platform/window_system.h"

namespace {

constexpr int depthBufferBits = 16;
constexpr int alphaBufferBits = 1;

// Hands back what a failed creation acquired, newest first, leaving the record's handles null.
void ReleaseSurfaceAndWindow(DisplayWindow* record) {
  record->deviceContext = nullptr;  // the surface is part of the window: nothing of its own to release
  DestroyPlatformWindow(record->window);
  record->window = nullptr;
}

}  // namespace

void PrepareDisplayRecord(DisplayWindow* record, KeyboardState* keys, WindowClassInfo* classInfo, const char* title,
                          int32_t fullscreen) {
  std::memset(record, 0, sizeof *record);
  record->keys = keys;
  record->classInfo = classInfo;
  record->title = title;
  record->width = displayWidth;
  record->height = displayHeight;
  record->bitsPerPixel = displayBitsPerPixel;
  record->fullscreen = fullscreen;
}

int RegisterDisplayClass(WindowClassInfo* classInfo) {
  const WindowClass displayClass{classInfo->className, DisplayWindowProc, programIconNumber, 1};
  if (RegisterWindowClass(&displayClass) == 0) {
    ShowWarningBox("Error", "RegisterClassEx Failed!");
    return 0;
  }
  return 1;
}

int ChangeDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
  return SwitchDisplayMode(width, height, bitsPerPixel);
}

int CreateDisplayWindow(DisplayWindow* record) {
  uint32_t style = WS_OVERLAPPEDWINDOW;
  uint32_t extendedStyle = WS_EX_APPWINDOW;
  const SurfaceFormatRequest pixelFormat{1, record->bitsPerPixel & 0xFF, alphaBufferBits, depthBufferBits};
  int left = 0, top = 0, right = record->width, bottom = record->height;

  bool switched = false;
  if (record->fullscreen == 1) {
    if (ChangeDisplayMode(record->width, record->height, record->bitsPerPixel)) {
      switched = true;
      ShowMouseCursor(0);
      style = WS_POPUP;
      extendedStyle |= WS_EX_TOPMOST;
    } else {
      ShowWarningBox("Error", "Mode Switch Failed.\nRunning In Windowed Mode.");
      record->fullscreen = 0;  // the outer frame stays width x height: the client area is smaller
    }
  } else {
    AdjustWindowRectForStyle(&left, &top, &right, &bottom, style);
  }

  // A failure after the display mode was switched gives the desktop back its mode and cursor, so that
  // the error message that follows is not shown over a switched screen without a pointer.
  auto fail = [&]() {
    if (switched) {
      RestoreDisplayMode();
      ShowMouseCursor(1);
    }
    return 0;
  };

  const WindowCreation creation{record->classInfo->className, record->title, style, extendedStyle, 0, 0,
                                right - left, bottom - top, record, switched ? 1 : 0};
  record->window = CreatePlatformWindow(&creation);
  if (record->window == nullptr) return fail();

  record->deviceContext = GetWindowSurface(record->window);
  if (record->deviceContext == nullptr) {
    DestroyPlatformWindow(record->window);
    record->window = nullptr;
    return fail();
  }
  const int format = ChooseSurfaceFormat(record->deviceContext, &pixelFormat);
  if (format == 0 || !SetSurfaceFormat(record->deviceContext, format)) {
    ReleaseSurfaceAndWindow(record);
    return fail();
  }
  record->glContext = CreateGLContext(record->deviceContext);
  if (record->glContext == nullptr) {
    ReleaseSurfaceAndWindow(record);
    return fail();
  }
  if (!MakeGLContextCurrent(record->deviceContext, record->glContext)) {
    DeleteGLContext(record->glContext);
    record->glContext = nullptr;
    ReleaseSurfaceAndWindow(record);
    return fail();
  }

  ShowPlatformWindow(record->window);
  record->visible = 1;
  ReshapeView(record->width, record->height);
  std::memset(record->keys, 0, sizeof *record->keys);
  return 1;
}

void ReshapeView(int32_t width, int32_t height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A client area shrunk to no height keeps a square aspect rather than dividing by zero.
  const double aspect = height > 0 ? double(width) / double(height) : 1.0;
  gluPerspective(viewFieldOfView, aspect, viewNearPlane, viewFarPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

int DestroyDisplayWindow(DisplayWindow* record) {
  if (record->window != nullptr) {
    if (record->deviceContext != nullptr) {
      MakeGLContextCurrent(record->deviceContext, nullptr);
      if (record->glContext != nullptr) {
        DeleteGLContext(record->glContext);
        record->glContext = nullptr;
      }
      record->deviceContext = nullptr;
    }
    DestroyPlatformWindow(record->window);
    record->window = nullptr;
  }
  if (record->fullscreen != 0) {
    RestoreDisplayMode();
    ShowMouseCursor(1);
  }
  return 1;
}
