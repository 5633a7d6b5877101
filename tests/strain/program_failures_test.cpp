// The whole program when its display window class cannot be registered: both messages, code -1, nothing kept.
#include <gtest/gtest.h>

#include "app/shell.h"
#include "platform/resources.h"
#include "platform/window_system.h"
#include "tests/support/resource_tables.h"
#include "tests/support/warning_boxes.h"

TEST(ProgramFailures, DisplayClassThatCannotBeRegisteredEndsWithBothMessagesAndMinusOne) {
  ASSERT_EQ(StartWindowSystem(), 1);
  StartRecordingBoxes();
  HideResource(resourceTypeBitmap, 100);  // the launcher gives up at once, without a window or a message
  const WindowClass squatter{"OpenGL", DefaultWindowProc, 0, 0};
  ASSERT_EQ(RegisterWindowClass(&squatter), 1);

  EXPECT_EQ(RunProgram(), -1);

  ASSERT_EQ(RecordedBoxes().size(), 2u);
  EXPECT_EQ(RecordedBoxes()[0].caption, "Error");
  EXPECT_EQ(RecordedBoxes()[0].text, "RegisterClassEx Failed!");
  EXPECT_EQ(RecordedBoxes()[1].caption, "Error");
  EXPECT_EQ(RecordedBoxes()[1].text, "Error Registering Window Class!");
  // Nothing of the program's stays registered: the launcher's class name is free, and the squatter is still ours.
  const WindowClass setup{"Setup", DefaultWindowProc, 0, 0};
  EXPECT_EQ(RegisterWindowClass(&setup), 1);
  EXPECT_EQ(UnregisterWindowClass("OpenGL"), 1);
  UseEmbeddedResources();
  StopWindowSystem();
}
