// Test support: warning boxes recorded instead of shown, so that no test waits on a person.
#include "tests/support/warning_boxes.h"

#include "platform/dialogs.h"

namespace {

std::vector<RecordedBox> boxes;

void Record(const char* caption, const char* text) { boxes.push_back({caption, text}); }

}  // namespace

void StartRecordingBoxes() {
  boxes.clear();
  RecordWarningBoxes(Record);
}

const std::vector<RecordedBox>& RecordedBoxes() { return boxes; }
