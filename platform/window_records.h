// Windows that exist only as records of the program's own, with no window system behind them: the headless
// backend's (nothing to show them on) and the web backend's (a canvas in the page beside each). Both keep the same
// record and follow the same rules; what each does besides is in its own window_system.cpp.
#pragma once
#include <cstdint>

#include "platform/window_system.h"

struct PlatformWindow {
  WindowProc proc;
  void* userValue;
  uint32_t style;
  int x, y;           // outer top-left corner
  int width, height;  // outer size, which is also the client size: nothing draws a frame around it
  int regionRight, regionBottom;  // the region shown, from the top-left corner; 0 when there is none
  bool openGl;        // of a class whose windows carry an OpenGL surface
  bool shown;
  bool destroying;
};

// The client size a window shows: its size, cut to its region.
void ReadClientSize(const PlatformWindow* window, int* width, int* height);

// The window system starts and stops: windows can be made only in between; stopping destroys every window left
// (through the backend's DestroyPlatformWindow), empties the message queue and forgets the classes.
void StartWindowRecords();
void StopWindowRecords();
// A record for the window `creation` asks for, not yet among the windows; null when the window system has not
// started, the class is unknown or the size is not positive. The backend either enters it or deletes it.
PlatformWindow* NewWindowRecord(const WindowCreation* creation);
// Puts the record among the windows and sends it WM_CREATE; returns the window.
PlatformWindow* EnterWindowRecord(PlatformWindow* window, const WindowCreation* creation);
// The first half of destroying a window: 0 when it is no window or is already going; otherwise it is marked as
// going, receives WM_DESTROY and loses its queued messages, and 1 says the backend may let go of what it keeps
// for it before LeaveWindowRecord.
int BeginWindowRecordRemoval(PlatformWindow* window);
// Takes the window out of the list and deletes its record.
void LeaveWindowRecord(PlatformWindow* window);
// Marks the window shown: 1 the first time, when the backend shows it and then calls SendClientSize; 0 otherwise.
int MarkWindowRecordShown(PlatformWindow* window);
// WM_SIZE (restored) with the client size.
void SendClientSize(PlatformWindow* window);
// The windows, and those among them with a region.
void CountWindowRecords(int* windows, int* regions);
