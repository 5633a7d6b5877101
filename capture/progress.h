// The progress of a recording on the terminal: a bar with the time left, or now and then a line when not a terminal.
#pragma once
#include <chrono>

struct Progress {
  long long total;
  bool terminal;  // standard error is a terminal: the bar is redrawn in place
  std::chrono::steady_clock::time_point start;
  std::chrono::steady_clock::time_point lastShown;
  int lastTenth;  // the last tenth reported as a line
  bool shown;
};

void StartProgress(Progress* progress, long long total);
void ShowProgress(Progress* progress, long long done);
// Takes the bar off the terminal, so that what follows starts on a clean line.
void EndProgress(Progress* progress);
// Seconds since the progress started.
double ProgressSeconds(const Progress* progress);
