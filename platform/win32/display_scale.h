// How the program's pixels, those of a screen at 100 % (96 DPI), become the screen's own on Win32.
#pragma once
#include "platform/windows_names.h"

// The program draws and lays out everything in pixels of a 96-DPI screen. The process is DPI-aware for the
// system's one DPI (the manifest says so), so Windows neither stretches nor blurs its windows: the backend
// scales them itself, by that DPI read once when the window system starts, and every window has the size in
// the user's eyes it has at 100 %. At 96 DPI every conversion here is the identity.
inline constexpr int programDpi = 96;

// Reads the system's DPI; called when the window system starts.
void ReadSystemDpi();

// The DPI a window made now is drawn at. A window made while the display runs in a mode the program switched to
// keeps the program's pixels: it covers that mode pixel for pixel.
int DpiForNewWindow();
void NoteDisplayModeSwitched(bool switched);

// Lengths and sizes, rounded to the nearest pixel.
int ToScreenPixels(int length, int dpi);
int ToProgramPixels(int length, int dpi);
// A point of the screen in the program's pixels: the program's pixel it falls in.
int ToProgramPoint(int coordinate, int dpi);
// A rectangle to repaint, grown to whole screen pixels.
RECT ToScreenRect(RECT rect, int dpi);

// The frame (left and top negative) a window of that style has on a screen at 100 %.
RECT ProgramFrame(DWORD style, DWORD extendedStyle);
// The outer size on the screen of a window whose outer size in the program's pixels is width x height: its
// client area is scaled, its frame is the system's frame at that DPI.
SIZE OuterSizeOnScreen(int width, int height, DWORD style, DWORD extendedStyle, int dpi);

// 1 when the scale is a whole number: pictures are then scaled pixel for pixel (nearest neighbour), crisp.
inline bool IsWholeScale(int dpi) { return dpi % programDpi == 0; }
