// The progress of a recording on the terminal: a bar with the time left, or now and then a line when not a terminal.
#include "capture/progress.h"

#include <cstdio>
#include <string>

#include "platform/system.h"

namespace {

constexpr int barWidth = 30;
constexpr auto redrawInterval = std::chrono::milliseconds(100);

std::string Clock(double seconds) {
  const long whole = long(seconds + 0.5);
  char text[32];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

void StartProgress(Progress* progress, long long total) {
  progress->total = total;
  progress->terminal = StandardErrorIsTerminal() == 1;
  progress->start = std::chrono::steady_clock::now();
  progress->lastShown = progress->start;
  progress->lastTenth = 0;
  progress->shown = false;
}

double ProgressSeconds(const Progress* progress) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - progress->start).count();
}

// `total` must be above zero, since every ratio divides by it. On a terminal the bar is redrawn at
// most every 100 ms, though always for the last frame. Otherwise a line is printed only when the
// finished tenth changes, so nothing appears before 10%.
void ShowProgress(Progress* progress, long long done) {
  const auto now = std::chrono::steady_clock::now();
  const int tenth = int(done * 10 / progress->total);
  if (progress->terminal ? (now - progress->lastShown < redrawInterval && done < progress->total)
                         : tenth == progress->lastTenth)
    return;
  progress->lastShown = now;
  progress->lastTenth = tenth;
  const double elapsed = ProgressSeconds(progress);
  const double rate = elapsed > 0 ? double(done) / elapsed : 0;
  // Assumes the average rate so far holds: 300 frames in 10 s is 30 frames/s, so 300 more frames
  // show 0:10.
  const std::string left = rate > 0 && done > 0 ? Clock(double(progress->total - done) / rate) : "?";
  const int percent = int(done * 100 / progress->total);
  if (progress->terminal) {
    const int filled = int(done * barWidth / progress->total);
    // \r returns to the line's start and ESC [K clears the rest, so a shorter line leaves nothing
    // behind. At 300 of 600 the bar is 15 # and 15 dots.
    std::fprintf(stderr, "\r[%s%s] %3d%%  frame %lld/%lld  %.0f frames/s  %s left \033[K",
                 std::string(size_t(filled), '#').c_str(), std::string(size_t(barWidth - filled), '.').c_str(),
                 percent, done, progress->total, rate, left.c_str());
  } else {
    std::fprintf(stderr, "%3d%%  frame %lld/%lld  %.0f frames/s  %s left\n", percent, done, progress->total, rate,
                 left.c_str());
  }
  std::fflush(stderr);
  progress->shown = true;
}

void EndProgress(Progress* progress) {
  // Clears only a bar that was actually drawn.
  if (progress->terminal && progress->shown) std::fprintf(stderr, "\r\033[K");
  progress->shown = false;
}
