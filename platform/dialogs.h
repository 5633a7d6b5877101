// The modal warning box: no owner window, the warning icon, one OK button.
#pragma once

// Shows the box and returns when the user has dismissed it.
void ShowWarningBox(const char* caption, const char* text);

// Tests record the boxes instead of showing them, so that no test waits on a person.
using WarningBoxRecorder = void (*)(const char* caption, const char* text);
void RecordWarningBoxes(WarningBoxRecorder recorder);  // null shows real boxes again
