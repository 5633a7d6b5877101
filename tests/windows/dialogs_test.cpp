// The warning box on Windows: recorded while a test records, so that no test waits on a person.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "tests/support/warning_boxes.h"

namespace {

TEST(WindowsWarningBox, ARecordedBoxIsNotShown) {
  StartRecordingBoxes();
  // Shown for real, the box would wait for a person and the test would time out.
  ShowWarningBox("Error", "Mode Switch Failed.\nRunning In Windowed Mode.");
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Error");
  EXPECT_EQ(RecordedBoxes()[0].text, "Mode Switch Failed.\nRunning In Windowed Mode.");
  RecordWarningBoxes(nullptr);
}

}  // namespace
