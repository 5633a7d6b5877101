// The display window the benchmarks draw in: the program's own, opened windowed at 800x600.
#include "bench/bench_display.h"

#include <cstring>
#include <ctime>

#include "bench/bench_table.h"
#include "bench/probe/sdl_hooks.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/window_system.h"
#include "scene/scene_host.h"

// The class info lives in `display`, so the pointer the record keeps to it stays valid while the
// window is open; a failed registration stops before any window is made.
int OpenBenchDisplayWindow(BenchDisplay* display) {
  display->classInfo = WindowClassInfo{displayClassName};
  PrepareDisplayRecord(&display->record, &display->keys, &display->classInfo, "wintergreet bench", 0);
  return RegisterDisplayClass(&display->classInfo) && CreateDisplayWindow(&display->record) == 1;
}

int OpenBenchDisplay(BenchDisplay* display) {
  // Zeroing first leaves every handle null until creation fills it.
  std::memset(display, 0, sizeof *display);
  if (!StartWindowSystem() || !OpenBenchDisplayWindow(display)) return 0;
  display->swapIntervalZero = RequestSwapIntervalZero() == 1;
  // Handles the messages the new window has waiting, such as its first size, before any frame is
  // timed.
  PumpBenchMessages();
  return 1;
}

// Undoes OpenBenchDisplay in reverse order.
void CloseBenchDisplay(BenchDisplay* display) {
  DestroyDisplayWindow(&display->record);
  UnregisterWindowClass(display->classInfo.className);
  StopWindowSystem();
}

void PumpBenchMessages() {
  WindowMessage message{};
  while (PeekWindowMessage(nullptr, &message))
    if (message.message != WM_QUIT) DispatchWindowMessage(&message);
}

void FinishBenchFrame(BenchDisplay* display) {
  SwapSurfaceBuffers(display->record.deviceContext);
  glFinish();
}

void FinishIssuedFrame() { glFinish(); }

double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  // For example, 2 s and 500000 ns give 2000.5 ms.
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One update and one draw per call, with no pacing: each call draws exactly one frame at `tick`.
void DrawSceneFrame(BenchDisplay* display, unsigned tick) {
  SetTestTickCount(tick);
  UpdateScene();
  DrawScene();
  FinishBenchFrame(display);
}

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void FrameLog::Add(const FrameParts& parts) {
  // Each frame adds one entry to all six lists, so index i is the same frame in every one.
  whole.push_back(parts.Whole());
  issue.push_back(parts.issue);
  raster.push_back(parts.raster);
  present.push_back(parts.present);
  cpu.push_back(parts.cpu);
  issueCpu.push_back(parts.issueCpu);
}

std::string DescribeParts(const FrameLog& log) {
  return "issue " + Fixed(SpreadOf(log.issue).median, 2) + " + raster " + Fixed(SpreadOf(log.raster).median, 2) +
         " + swap " + Fixed(SpreadOf(log.present).median, 2) + " ms; CPU " + Fixed(SpreadOf(log.cpu).median, 2) +
         " ms, of it issuing " + Fixed(SpreadOf(log.issueCpu).median, 3);
}
