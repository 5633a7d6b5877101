// Windows over SDL2, and the messages SDL's events become: the program's window procedures see Windows-style
// messages, posted and sent in the order the program's design relies on (the classes and the queue are
// platform/window_classes.cpp and platform/message_queue.cpp).
#include "platform/window_system.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend_windows.h"
#include "platform/fonts.h"
#include "platform/sdl/event_wait.h"
#include "platform/sdl/gl_preload_internal.h"
#include "platform/sdl/icon.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/window_internal.h"

namespace {

std::vector<PlatformWindow*> windows;

// A request to end the program is not lost with the window it came to (a launcher that was closing anyway) nor
// while no window is there to take it: every window made after it hears of it too.
bool sessionEnding = false;

// The fullscreen window whose showing switched the display's mode. SDL switches a mode only when such a window
// shows, and says nothing when the switch fails; SwitchDisplayMode therefore shows it at once and looks at the
// mode the display is in, and the next window created fullscreen takes it over.
SDL_Window* modeHolder = nullptr;

// SDL windows have no region: one that starts at the top-left corner is kept by sizing the window to it.
struct WindowRegion {
  Uint32 windowId;
  int right, bottom;
};
std::vector<WindowRegion> regions;

void ForgetRegion(const PlatformWindow* window) {
  std::erase_if(regions, [window](const WindowRegion& region) {
    return region.windowId == SDL_GetWindowID(window->sdl);
  });
}

// SDL refuses the screen saver for the whole program at once: refused while a window that asks for it exists.
void FollowScreenSaverRefusals() {
  const bool refused = std::any_of(windows.begin(), windows.end(),
                                   [](const PlatformWindow* window) { return window->refusesScreenSaver; });
  if (refused)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

PlatformWindow* FindWindowById(Uint32 sdlWindowId) {
  for (PlatformWindow* window : windows)
    if (SDL_GetWindowID(window->sdl) == sdlWindowId) return window;
  return nullptr;
}

// SDL names the window that has the keyboard focus, and no window at all for keys pressed in the moments
// before the focus news of a new window has arrived. Such keys belong to the program's one window.
PlatformWindow* KeyboardWindow(Uint32 sdlWindowId) {
  if (sdlWindowId == 0) return windows.size() == 1 ? windows.front() : nullptr;
  return FindWindowById(sdlWindowId);
}

intptr_t ClientSizeParam(PlatformWindow* window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window->sdl, &width, &height);
  return PackPoint(width, height);
}

uintptr_t SizeKind(PlatformWindow* window) {
  const Uint32 flags = SDL_GetWindowFlags(window->sdl);
  if (flags & SDL_WINDOW_MINIMIZED) return SIZE_MINIMIZED;
  return (flags & SDL_WINDOW_MAXIMIZED) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

void TranslateWindowEvent(PlatformWindow* window, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (SizeKind(window) != SIZE_MINIMIZED)
        PostWindowMessage(window, WM_SIZE, SizeKind(window), PackPoint(event.data1, event.data2));
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      PostWindowMessage(window, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      PostWindowMessage(window, WM_SIZE, SIZE_RESTORED, ClientSizeParam(window));
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      PostWindowMessage(window, WM_SIZE, SIZE_MAXIMIZED, ClientSizeParam(window));
      break;
    case SDL_WINDOWEVENT_CLOSE:
      PostWindowMessage(window, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      PostWindowMessage(window, WM_PAINT, 0, 0);
      break;
    default:
      break;
  }
}

void TranslateKeyEvent(PlatformWindow* window, const SDL_KeyboardEvent& event) {
  const int virtualKey = VirtualKeyFromKeycode(event.keysym.sym);
  if (virtualKey < 0) return;
  const bool down = event.type == SDL_KEYDOWN;
  // As on Windows: F10, and every key pressed while Alt is held, are system keys.
  const bool system = (event.keysym.mod & KMOD_ALT) != 0 || uintptr_t(virtualKey) == VK_F10 ||
                      uintptr_t(virtualKey) == VK_MENU;
  const unsigned message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  intptr_t lParam = 1;                                  // repeat count
  if (!down || event.repeat) lParam |= intptr_t(1) << 30;  // the key was down before
  if (event.keysym.mod & KMOD_ALT) lParam |= intptr_t(1) << 29;
  PostWindowMessage(window, message, uintptr_t(virtualKey), lParam);
}

void TranslateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (PlatformWindow* window = FindWindowById(event.window.windowID)) TranslateWindowEvent(window, event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (PlatformWindow* window = KeyboardWindow(event.key.windowID)) TranslateKeyEvent(window, event.key);
      break;
    case SDL_MOUSEMOTION:
      if (PlatformWindow* window = FindWindowById(event.motion.windowID))
        PostWindowMessage(window, WM_MOUSEMOVE, 0, PackPoint(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (PlatformWindow* window = FindWindowById(event.button.windowID))
        PostWindowMessage(window, event.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0,
                          PackPoint(event.button.x, event.button.y));
      break;
    case SDL_QUIT:  // an interrupt or termination signal: the session ends for every window
      sessionEnding = true;
      for (PlatformWindow* window : windows) PostWindowMessage(window, WM_ENDSESSION, 1, 0);
      break;
    default:
      break;
  }
}

// The surface of the display window, asked for before its window is made: double-buffered RGBA with alpha
// and a depth buffer.
void RequestOpenGlSurface() {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Destroying the holder gives the display its own mode back.
void ReleaseModeHolder() {
  if (modeHolder != nullptr) SDL_DestroyWindow(modeHolder);
  modeHolder = nullptr;
}

bool IsMode(const SDL_DisplayMode& mode, int width, int height, int bitsPerPixel) {
  return mode.w == width && mode.h == height && int(SDL_BYTESPERPIXEL(mode.format)) * 8 == bitsPerPixel;
}

// The window manager's frame for a window of that style: none without a caption, and none in fullscreen.
FrameExtents FrameFor(uint32_t style, bool fullscreen) {
  if (!(style & WS_CAPTION) || fullscreen) return FrameExtents{0, 0, 0, 0};
  return ReadFrameExtents((style & WS_THICKFRAME) != 0);
}

// What is left of an outer side once the frame is taken off; X has no window thinner than a pixel.
int ClientSide(int outer, int frame) { return outer - frame > 0 ? outer - frame : 1; }

void PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) TranslateEvent(event);
}

}  // namespace

bool SessionEndRequested() {
  if (sessionEnding) return true;
  SDL_PumpEvents();  // a signal SDL has noted becomes its quit event here
  return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

int StartWindowSystem() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return 1;
  // Closing the last window is the program's own business, not a reason for SDL to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SDL would keep the screen awake from here on; only the display window does that, while it exists.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "wintergreet: cannot open the display: %s\n", SDL_GetError());
    return 0;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 ||
                                               std::strcmp(driver, "dummy") == 0);
  if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    std::fprintf(stderr, "wintergreet: no display found; the demo needs a graphical display "
                         "(is DISPLAY or WAYLAND_DISPLAY set?)\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
  }
  return 1;
}

void StopWindowSystem() {
  ReleaseModeHolder();
  while (!windows.empty()) DestroyPlatformWindow(windows.back());
  ClearMessageQueue();
  ForgetWindowClasses();
  sessionEnding = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PlatformWindow* CreatePlatformWindow(const WindowCreation* creation) {
  const WindowClass* windowClass = FindWindowClass(creation->className);
  if (windowClass == nullptr || creation->width <= 0 || creation->height <= 0) return nullptr;

  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (windowClass->openGl) {
    AwaitGLDriverPreload();
    flags |= SDL_WINDOW_OPENGL;
    RequestOpenGlSurface();
  }
  const bool fullscreen = creation->fullscreen != 0;
  if (fullscreen && (!windowClass->openGl || modeHolder == nullptr)) return nullptr;
  if (!(creation->style & WS_CAPTION)) flags |= SDL_WINDOW_BORDERLESS;
  if (creation->style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
  if (creation->extendedStyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;

  // SDL sizes the client area and places the outer corner; the size asked for here is the outer one.
  const FrameExtents frame = FrameFor(creation->style, fullscreen);
  SDL_Window* sdl = nullptr;
  if (fullscreen) {
    if (!(SDL_GetWindowFlags(modeHolder) & SDL_WINDOW_OPENGL)) return nullptr;  // the display has no OpenGL
    sdl = modeHolder;  // already shown: its showing was the mode switch
    modeHolder = nullptr;
    SDL_SetWindowTitle(sdl, creation->title);
  } else {
    sdl = SDL_CreateWindow(creation->title, creation->x, creation->y,
                           ClientSide(creation->width, frame.left + frame.right),
                           ClientSide(creation->height, frame.top + frame.bottom), flags);
  }
  if (sdl == nullptr) return nullptr;
  auto* window = new PlatformWindow{};
  window->sdl = sdl;
  window->proc = windowClass->proc;
  window->style = creation->style;
  window->outerWidth = creation->width;
  window->outerHeight = creation->height;
  window->frame = frame;
  window->refusesScreenSaver = windowClass->openGl != 0;
  windows.push_back(window);
  if (windowClass->iconNumber != 0) SetWindowIconFromResource(sdl, windowClass->iconNumber);
  FollowScreenSaverRefusals();
  window->proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(creation->createParam));
  if (sessionEnding) PostWindowMessage(window, WM_ENDSESSION, 1, 0);
  return window;
}

int IsPlatformWindow(const PlatformWindow* window) {
  for (const PlatformWindow* known : windows)
    if (known == window) return 1;
  return 0;
}

void DestroyPlatformWindow(PlatformWindow* window) {
  if (!IsPlatformWindow(window) || window->destroying) return;
  window->destroying = true;
  window->proc(window, WM_DESTROY, 0, 0);
  DropQueuedMessages(window);
  std::erase(windows, window);
  ForgetRegion(window);
  ForgetWindowPaint(window);
  SDL_DestroyWindow(window->sdl);
  FollowScreenSaverRefusals();
  delete window;
}

void ShowPlatformWindow(PlatformWindow* window) {
  SDL_ShowWindow(window->sdl);
  SDL_RaiseWindow(window->sdl);
  // Without a window manager nobody hands the keyboard to a new window once the launcher has gone.
  SDL_SetWindowInputFocus(window->sdl);
  if (!window->shown) {
    window->shown = true;
    window->proc(window, WM_SIZE, SIZE_RESTORED, ClientSizeParam(window));
  }
}

WindowProc GetWindowProc(const PlatformWindow* window) { return window->proc; }
void SetWindowUserValue(PlatformWindow* window, void* value) { window->userValue = value; }
void* GetWindowUserValue(PlatformWindow* window) { return window->userValue; }

void AdjustWindowRectForStyle(int* left, int* top, int* right, int* bottom, uint32_t style) {
  const FrameExtents frame = FrameFor(style, false);
  *left -= frame.left;
  *top -= frame.top;
  *right += frame.right;
  *bottom += frame.bottom;
}

void ReadScreenSize(int* width, int* height) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) mode.w = mode.h = 0;
  *width = mode.w;
  *height = mode.h;
}

void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight) {
  SDL_GetWindowPosition(window->sdl, x, y);
  SDL_GetWindowSize(window->sdl, clientWidth, clientHeight);
}

int PeekWindowMessage(PlatformWindow* filter, WindowMessage* message) {
  PumpEvents();
  return TakeQueuedMessage(filter, message);
}

void WaitWindowMessage() {
  if (IsMessagePostedSinceTake()) return;
  WaitForSystemEvent(windows.empty() ? nullptr : windows.front()->sdl);
}

int SwitchDisplayMode(int width, int height, int bitsPerPixel) {
  ReleaseModeHolder();
  SDL_DisplayMode wanted{};
  wanted.w = width;
  wanted.h = height;
  wanted.format = bitsPerPixel >= 24 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565;
  SDL_DisplayMode closest{};
  // A size the display does not list is refused without touching the screen.
  if (SDL_GetClosestDisplayMode(0, &wanted, &closest) == nullptr || !IsMode(closest, width, height, bitsPerPixel))
    return 0;
  // The holder becomes the display window, whose OpenGL surface is chosen with the window. A display without
  // OpenGL still answers whether it can switch; the display window then fails to be made, as anywhere else.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP;
  AwaitGLDriverPreload();
  RequestOpenGlSurface();
  SDL_Window* holder = SDL_CreateWindow("", 0, 0, width, height, flags | SDL_WINDOW_OPENGL);
  if (holder == nullptr) holder = SDL_CreateWindow("", 0, 0, width, height, flags);
  if (holder == nullptr) return 0;
  modeHolder = holder;
  if (SDL_SetWindowDisplayMode(holder, &closest) != 0) {
    ReleaseModeHolder();
    return 0;
  }
  SDL_ShowWindow(holder);
  // A listed mode can still be refused when it is asked for: only the mode the display is now in tells.
  SDL_DisplayMode now{};
  const int display = SDL_GetWindowDisplayIndex(holder);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &now) != 0 || !IsMode(now, width, height, bitsPerPixel)) {
    ReleaseModeHolder();
    return 0;
  }
  return 1;
}

void RestoreDisplayMode() { ReleaseModeHolder(); }

void ShowMouseCursor(int show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

namespace {

const WindowRegion* FindRegion(const PlatformWindow* window) {
  for (const WindowRegion& region : regions)
    if (region.windowId == SDL_GetWindowID(window->sdl)) return &region;
  return nullptr;
}

void FitToRegion(PlatformWindow* window) {
  int width = window->outerWidth, height = window->outerHeight;
  if (const WindowRegion* region = FindRegion(window)) {
    width = region->right < width ? region->right : width;
    height = region->bottom < height ? region->bottom : height;
  }
  const FrameExtents& frame = window->frame;
  SDL_SetWindowSize(window->sdl, ClientSide(width, frame.left + frame.right),
                    ClientSide(height, frame.top + frame.bottom));
}

}  // namespace

uint32_t GetWindowStyle(PlatformWindow* window) { return IsPlatformWindow(window) ? window->style : 0; }

void SetWindowStyle(PlatformWindow* window, uint32_t style) {
  if (!IsPlatformWindow(window)) return;
  window->style = style;
  window->frame = FrameFor(style, (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_FULLSCREEN) != 0);
  SDL_SetWindowBordered(window->sdl, (style & WS_CAPTION) ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(window->sdl, (style & WS_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
}

int SetWindowRegion(PlatformWindow* window, int left, int top, int right, int bottom) {
  if (!IsPlatformWindow(window) || left != 0 || top != 0 || right <= 0 || bottom <= 0) return 0;
  ForgetRegion(window);
  regions.push_back(WindowRegion{SDL_GetWindowID(window->sdl), right, bottom});
  FitToRegion(window);
  return 1;
}

void ResizePlatformWindow(PlatformWindow* window, int width, int height) {
  if (!IsPlatformWindow(window) || width <= 0 || height <= 0) return;
  window->outerWidth = width;
  window->outerHeight = height;
  FitToRegion(window);
}

int IsScreenSaverAllowed() { return SDL_IsScreenSaverEnabled() ? 1 : 0; }

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  holdings->windows = int(windows.size());
  holdings->regions = int(regions.size());
  holdings->paintRecords = CountPaintRecords();
  holdings->openFonts = CountOpenFonts();
}
