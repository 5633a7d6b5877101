// The Windows names the program's window procedures speak: <windows.h> itself on Windows (the one place it is
// included), and the same names with Windows' values everywhere else.
#pragma once

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// What names a shared system cursor: IDC_ARROW and its kind.
using SystemCursorName = LPCTSTR;

#else

#include <cstdint>

inline constexpr unsigned WM_CREATE = 0x0001;  // lParam: the creation parameter itself
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_SIZE = 0x0005;  // wParam SIZE_*; lParam client width | height << 16
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_ENDSESSION = 0x0016;  // wParam 1: the system ends the program (logout, SIGTERM)
inline constexpr unsigned WM_KEYDOWN = 0x0100;  // wParam virtual-key code; lParam bit 30: key was down
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;  // F10, or any key while Alt is held
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;  // lParam: client x | y << 16
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;

inline constexpr uintptr_t SIZE_RESTORED = 0;
inline constexpr uintptr_t SIZE_MINIMIZED = 1;
inline constexpr uintptr_t SIZE_MAXIMIZED = 2;

inline constexpr uintptr_t SC_CLOSE = 0xF060;
inline constexpr uintptr_t SC_SCREENSAVE = 0xF140;
inline constexpr uintptr_t SC_MONITORPOWER = 0xF170;

inline constexpr uintptr_t VK_ESCAPE = 0x1B;
inline constexpr uintptr_t VK_F4 = 0x73;
inline constexpr uintptr_t VK_F10 = 0x79;
inline constexpr uintptr_t VK_MENU = 0x12;  // Alt

// Window styles: only the bits the program uses.
inline constexpr uint32_t WS_POPUP = 0x80000000u;
inline constexpr uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000u;
inline constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000u;
inline constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr uint32_t WS_EX_TOPMOST = 0x00000008u;
inline constexpr uint32_t WS_EX_APPWINDOW = 0x00040000u;

// Windows names a shared system cursor by a resource number in the guise of a string pointer.
using SystemCursorName = const char*;
inline const SystemCursorName IDC_ARROW = reinterpret_cast<SystemCursorName>(uintptr_t{32512});
inline const SystemCursorName IDC_CROSS = reinterpret_cast<SystemCursorName>(uintptr_t{32515});

#endif
