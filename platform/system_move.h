// The system's move loop: a window dragged by the pointer until the left button is released.
#pragma once
#include "platform/window_messages.h"

// While the left button is held the window follows the pointer, keeping its point (grabX, grabY) under it
// (where the press was); returns when the button is released, at once when it already is. The loop takes the
// pointer's own events, as Windows' does: the window hears of neither the moves nor the release.
void RunSystemMove(PlatformWindow* window, int grabX, int grabY);
