// Test support: warning boxes recorded instead of shown, so that no test waits on a person.
#pragma once
#include <string>
#include <vector>

struct RecordedBox {
  std::string caption;
  std::string text;
};

// Starts recording (and forgets earlier boxes); the boxes shown since.
void StartRecordingBoxes();
const std::vector<RecordedBox>& RecordedBoxes();
