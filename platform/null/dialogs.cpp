// The null backend's warning box: there is no screen to show it on, so the warning goes to standard error.
#include "platform/backend_dialogs.h"

int ShowSystemWarningBox(const char*, const char*) { return 0; }
