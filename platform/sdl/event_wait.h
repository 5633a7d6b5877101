// Waiting for the window system's next event (SDL backend only; the message loops wait through window_system.h).
#pragma once

struct SDL_Window;

// Blocks until the window system has something for SDL to pump, or a short while has passed: an event that
// the display connection does not carry (another thread's, a signal's) is seen within that while.
void WaitForSystemEvent(SDL_Window* anyWindow);
