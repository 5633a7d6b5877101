// Windows, their classes and their message queue on Win32: each operation is the Windows call of the same purpose,
// and every window of the program runs through one window procedure that hands its messages to the program's.
#include "platform/window_system.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/font_registry.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_internal.h"

namespace {

struct ProgramClass {
  std::string name;
  WindowClass registered;  // its name points into `name`
};
std::vector<ProgramClass> classes;

// The display window's background, COLOR_INACTIVEBORDER given as a system colour index plus one; other windows
// are erased to white.
const HBRUSH openGlBackground = reinterpret_cast<HBRUSH>(COLOR_INACTIVEBORDER + 1);
constexpr int procSlot = 0;  // the window's extra bytes hold the program's procedure for it
constexpr int dpiSlot = sizeof(LONG_PTR);  // and the DPI it is drawn at

ProgramClass* FindClass(const char* name) {
  if (name == nullptr) return nullptr;
  for (ProgramClass& known : classes)
    if (_stricmp(known.name.c_str(), name) == 0) return &known;  // class names are case-blind on Windows
  return nullptr;
}

// The messages the program's procedures speak (platform/windows_names.h), and its own from WM_USER on. The
// system's many others (non-client painting, activation, WM_NCDESTROY after WM_DESTROY, ...) go straight to
// its default processing, so that a procedure hears what it would hear on every other backend.
bool IsProgramMessage(UINT message) {
  switch (message) {
    case WM_CREATE: case WM_DESTROY: case WM_SIZE: case WM_PAINT: case WM_CLOSE: case WM_QUIT: case WM_ENDSESSION:
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCOMMAND:
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP:
      return true;
    default:
      return message >= WM_USER;
  }
}

int StoredDpi(HWND window) {
  const LONG_PTR dpi = GetWindowLongPtrA(window, dpiSlot);
  return dpi > 0 ? int(dpi) : programDpi;
}

// A message's sizes and points in the program's pixels, for a window drawn at that DPI.
LPARAM InProgramPixels(UINT message, LPARAM lParam, int dpi) {
  if (dpi == programDpi) return lParam;
  if (message == WM_SIZE)
    return MAKELPARAM(ToProgramPixels(LOWORD(lParam), dpi), ToProgramPixels(HIWORD(lParam), dpi));
  if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
    return MAKELPARAM(ToProgramPoint(short(LOWORD(lParam)), dpi), ToProgramPoint(short(HIWORD(lParam)), dpi));
  return lParam;
}

// The one procedure of every class the program registers. The program's procedure sees WM_CREATE with the
// creation parameter itself, as the contract has it, not the CREATESTRUCT that carries it, and sizes and points
// in its own pixels.
LRESULT CALLBACK ProgramWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The first message that names the window's class: the class's procedure is the window's from here on.
    if (const WindowClass* windowClass = ProgramClassOf(window)) {
      SetWindowLongPtrA(window, procSlot, reinterpret_cast<LONG_PTR>(windowClass->proc));
      SetWindowLongPtrA(window, dpiSlot, DpiForNewWindow());
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  auto proc = reinterpret_cast<WindowProc>(GetWindowLongPtrA(window, procSlot));
  if (proc == nullptr || !IsProgramMessage(message)) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_CREATE)
    lParam = reinterpret_cast<LPARAM>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
  else
    lParam = InProgramPixels(message, lParam, StoredDpi(window));
  return proc(PlatformWindowOf(window), message, wParam, lParam);
}

struct WindowCount {
  int windows, regions, openGl;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM data) {
  const WindowClass* windowClass = ProgramClassOf(window);
  if (windowClass == nullptr) return TRUE;
  auto* count = reinterpret_cast<WindowCount*>(data);
  count->windows += 1;
  count->openGl += windowClass->openGl ? 1 : 0;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(window, region) != ERROR) count->regions += 1;
  DeleteObject(region);
  return TRUE;
}

WindowCount CountProgramWindows() {
  WindowCount count{0, 0, 0};
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

BOOL CALLBACK DestroyProgramWindow(HWND window, LPARAM) {
  if (ProgramClassOf(window) != nullptr) DestroyWindow(window);
  return TRUE;
}

}  // namespace

int WindowDpi(HWND window) {
  return ProgramClassOf(window) != nullptr ? StoredDpi(window) : programDpi;
}

const WindowClass* ProgramClassOf(HWND window) {
  char name[256];
  if (window == nullptr || GetClassNameA(window, name, sizeof name) == 0) return nullptr;
  const ProgramClass* known = FindClass(name);
  return known != nullptr ? &known->registered : nullptr;
}

int StartWindowSystem() {
  // A console's close, a log-off or a shut-down reaches the windows as the end of the session.
  CatchTerminationRequests();
  ReadSystemDpi();
  RegisterEmbeddedFonts();
  return 1;
}

void StopWindowSystem() {
  EnumThreadWindows(GetCurrentThreadId(), DestroyProgramWindow, 0);
  while (!classes.empty()) UnregisterWindowClass(classes.back().name.c_str());
  UnregisterEmbeddedFonts();
}

int RegisterWindowClass(const WindowClass* windowClass) {
  if (windowClass == nullptr || windowClass->name == nullptr || windowClass->proc == nullptr ||
      FindClass(windowClass->name) != nullptr)
    return 0;
  WNDCLASSEXA record{};
  record.cbSize = sizeof record;
  // Each window keeps its own device context: an OpenGL surface needs it, and a painted window keeps its text
  // settings with it.
  record.style = CS_OWNDC | (windowClass->openGl ? CS_HREDRAW | CS_VREDRAW : 0);
  record.lpfnWndProc = ProgramWindowProc;
  record.cbWndExtra = 2 * sizeof(LONG_PTR);
  record.hInstance = ProgramInstance();
  if (windowClass->iconNumber != 0) record.hIcon = LoadIconA(ProgramInstance(), MAKEINTRESOURCEA(windowClass->iconNumber));
  record.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  record.hbrBackground = windowClass->openGl ? openGlBackground : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  record.lpszClassName = windowClass->name;
  if (RegisterClassExA(&record) == 0) return 0;
  classes.push_back(ProgramClass{windowClass->name, *windowClass});
  for (ProgramClass& known : classes) known.registered.name = known.name.c_str();  // the strings may have moved
  return 1;
}

int UnregisterWindowClass(const char* name) {
  ProgramClass* known = FindClass(name);
  if (known == nullptr) return 0;
  UnregisterClassA(known->name.c_str(), ProgramInstance());
  classes.erase(classes.begin() + (known - classes.data()));
  for (ProgramClass& rest : classes) rest.registered.name = rest.name.c_str();
  return 1;
}

PlatformWindow* CreatePlatformWindow(const WindowCreation* creation) {
  if (FindClass(creation->className) == nullptr) return nullptr;
  // A fullscreen window is the popup window the program asks for at the size of the mode ChangeDisplaySettingsA
  // switched to: Windows itself makes it cover the screen, so the flag asks nothing more of this backend.
  const int dpi = DpiForNewWindow();
  const SIZE outer =
      OuterSizeOnScreen(creation->width, creation->height, creation->style, creation->extendedStyle, dpi);
  HWND window = CreateWindowExA(creation->extendedStyle, creation->className, creation->title, creation->style,
                                ToScreenPixels(creation->x, dpi), ToScreenPixels(creation->y, dpi), outer.cx, outer.cy,
                                nullptr, nullptr, ProgramInstance(), creation->createParam);
  // The program's titles are UTF-8 ("from: Zoë"), which an ANSI window reads in the code page. Given to the
  // default procedure's wide side, the title is kept as the text it is; through the window's own (ANSI)
  // procedure it would be narrowed to the code page on the way.
  if (window != nullptr && creation->title != nullptr && !IsPlainAscii(creation->title)) {
    const std::wstring title = WideText(creation->title);
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()));
  }
  return PlatformWindowOf(window);
}

void DestroyPlatformWindow(PlatformWindow* window) {
  if (IsPlatformWindow(window)) DestroyWindow(WindowHandle(window));
}

int IsPlatformWindow(const PlatformWindow* window) {
  return window != nullptr && IsWindow(WindowHandle(window)) && ProgramClassOf(WindowHandle(window)) != nullptr;
}

void ShowPlatformWindow(PlatformWindow* window) { ShowWindow(WindowHandle(window), SW_SHOWNORMAL); }

void SetWindowUserValue(PlatformWindow* window, void* value) {
  SetWindowLongPtrA(WindowHandle(window), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(value));
}

void* GetWindowUserValue(PlatformWindow* window) {
  return reinterpret_cast<void*>(GetWindowLongPtrA(WindowHandle(window), GWLP_USERDATA));
}

void AdjustWindowRectForStyle(int* left, int* top, int* right, int* bottom, uint32_t style) {
  RECT rect{*left, *top, *right, *bottom};
  if (DpiForNewWindow() == programDpi) {
    AdjustWindowRectEx(&rect, style, FALSE, 0);
  } else {
    // The frame the window would have at 100 %: the window is scaled as a whole when it is made.
    const RECT frame = ProgramFrame(style, 0);
    rect = RECT{rect.left + frame.left, rect.top + frame.top, rect.right + frame.right, rect.bottom + frame.bottom};
  }
  *left = rect.left;
  *top = rect.top;
  *right = rect.right;
  *bottom = rect.bottom;
}

void ReadScreenSize(int* width, int* height) {
  const int dpi = DpiForNewWindow();
  *width = ToProgramPixels(GetSystemMetrics(SM_CXSCREEN), dpi);
  *height = ToProgramPixels(GetSystemMetrics(SM_CYSCREEN), dpi);
}

void ReadWindowPlacement(PlatformWindow* window, int* x, int* y, int* clientWidth, int* clientHeight) {
  POINT origin{0, 0};
  ClientToScreen(WindowHandle(window), &origin);
  RECT client{};
  GetClientRect(WindowHandle(window), &client);
  const int dpi = WindowDpi(WindowHandle(window));
  *x = ToProgramPoint(origin.x, dpi);
  *y = ToProgramPoint(origin.y, dpi);
  *clientWidth = ToProgramPixels(client.right - client.left, dpi);
  *clientHeight = ToProgramPixels(client.bottom - client.top, dpi);
}

uint32_t GetWindowStyle(PlatformWindow* window) {
  return IsPlatformWindow(window) ? uint32_t(GetWindowLongA(WindowHandle(window), GWL_STYLE)) : 0;
}

void SetWindowStyle(PlatformWindow* window, uint32_t style) {
  if (IsPlatformWindow(window)) SetWindowLongA(WindowHandle(window), GWL_STYLE, LONG(style));
}

int SetWindowRegion(PlatformWindow* window, int left, int top, int right, int bottom) {
  if (!IsPlatformWindow(window)) return 0;
  const RECT shown = ToScreenRect(RECT{left, top, right, bottom}, WindowDpi(WindowHandle(window)));
  HRGN region = CreateRectRgn(shown.left, shown.top, shown.right, shown.bottom);
  if (region == nullptr) return 0;
  // The system owns the region from here on, and deletes it with the window.
  if (SetWindowRgn(WindowHandle(window), region, TRUE) == 0) {
    DeleteObject(region);
    return 0;
  }
  return 1;
}

void ResizePlatformWindow(PlatformWindow* window, int width, int height) {
  if (!IsPlatformWindow(window) || width <= 0 || height <= 0) return;
  HWND handle = WindowHandle(window);
  const SIZE outer = OuterSizeOnScreen(width, height, DWORD(GetWindowLongA(handle, GWL_STYLE)),
                                       DWORD(GetWindowLongA(handle, GWL_EXSTYLE)), WindowDpi(handle));
  SetWindowPos(handle, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER);
}

// The display window refuses the screen saver itself (its procedure answers SC_SCREENSAVE), so it is refused
// exactly while a window of an OpenGL class exists.
int IsScreenSaverAllowed() { return CountProgramWindows().openGl == 0 ? 1 : 0; }

void ReadWindowSystemHoldings(WindowSystemHoldings* holdings) {
  const WindowCount count = CountProgramWindows();
  holdings->windows = count.windows;
  holdings->regions = count.regions;
  holdings->paintRecords = 0;  // the system keeps a window's invalid area with the window itself
  holdings->openFonts = CountOpenFonts();
}
