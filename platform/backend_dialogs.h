// What the warning box of dialogs.cpp asks of a backend: only its own way of showing the box.
#pragma once

// Shows the modal box (no owner window, the warning icon, one OK button) and returns once it is dismissed: 1, or
// 0 when the system has no way to show it, and the warning goes to standard error instead.
int ShowSystemWarningBox(const char* caption, const char* text);
