// The warning box in a page: a dialog over the page with the caption, the text and OK, waited on until dismissed.
#include "platform/backend_dialogs.h"

#include "platform/web/page.h"

int ShowSystemWarningBox(const char* caption, const char* text) { return WebPageShowDialog(caption, text); }
