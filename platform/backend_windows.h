// What the window classes and the message queue written once in platform/ (window_classes.cpp, message_queue.cpp)
// and the backends that keep their own windows (SDL, headless, null) say to each other. The Win32 backend has the
// system's own classes and queue and uses none of it.
#pragma once
#include <cstdint>

#include "platform/window_system.h"

// The registered class of that name; null for none, and for no name.
const WindowClass* FindWindowClass(const char* name);
// Forgets every registered class, as the window system stops.
void ForgetWindowClasses();

// Takes the oldest queued message for that window (null: any message, thread ones included), as
// PeekWindowMessage does once the backend has queued what the system reported.
int TakeQueuedMessage(PlatformWindow* filter, WindowMessage* message);
// 1 when a message was posted since the last take: a wait for messages must then return at once.
int IsMessagePostedSinceTake();
// Removes every message queued for the window, which is going.
void DropQueuedMessages(const PlatformWindow* window);
// Empties the queue, as the window system stops.
void ClearMessageQueue();

// The procedure the backend keeps for the window; message_queue.cpp sends and dispatches through it.
WindowProc GetWindowProc(const PlatformWindow* window);
