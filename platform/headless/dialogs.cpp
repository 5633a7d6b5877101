// The warning box with no display: there is none to show, so the warning goes to standard error, where a program
// run without a display is watched.
#include "platform/backend_dialogs.h"

int ShowSystemWarningBox(const char*, const char*) { return 0; }
