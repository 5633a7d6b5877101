// The display window the benchmarks draw in: the program's own, opened windowed at 800x600.
#pragma once
#include <string>
#include <vector>

#include "app/display_window.h"
#include "bench/bench_table.h"

struct BenchDisplay {
  WindowClassInfo classInfo;
  KeyboardState keys;
  DisplayWindow record;
  bool swapIntervalZero;  // the driver took a swap interval of 0 (Xvfb's does not: frames run unpaced anyway)
};

// Registers the display class and creates the display window as the program does after "Windowed", on a
// window system already started. 1 on success.
int OpenBenchDisplayWindow(BenchDisplay* display);
// Starts the window system first, then the same. 1 on success.
int OpenBenchDisplay(BenchDisplay* display);
void CloseBenchDisplay(BenchDisplay* display);
// Hands every waiting message to its window, as the frame loop does between frames.
void PumpBenchMessages();
// The end of a frame: the buffer swap, then glFinish, so that the time includes all of the drawing.
void FinishBenchFrame(BenchDisplay* display);
// A frame of the scene, drawn as the frame loop draws it, at the test clock's `tick`.
void DrawSceneFrame(BenchDisplay* display, unsigned tick);

// Where one frame's time went: issuing the GL calls, the renderer finishing them, and the buffer swap.
struct FrameParts {
  double issue;    // wall ms from the first call of the frame until the last returned
  double raster;   // wall ms of glFinish before the swap: the renderer's threads drawing what was issued
  double present;  // wall ms of the swap and a glFinish after it
  double cpu;      // CPU ms of the whole process over the frame, all threads: hardly moved by other load
  double issueCpu; // CPU ms of the calling thread while issuing
  double Whole() const { return issue + raster + present; }
};

// glFinish, for the renderer to draw everything issued so far.
void FinishIssuedFrame();
double ProcessCpuMilliseconds();
double ThreadCpuMilliseconds();

// Times `drawCalls` as one frame: the calls, glFinish, the swap.
template <typename DrawCalls>
FrameParts TimeFrame(BenchDisplay* display, DrawCalls drawCalls) {
  const double cpuStart = ProcessCpuMilliseconds();
  const double threadStart = ThreadCpuMilliseconds();
  const double start = NowMilliseconds();
  drawCalls();
  const double issued = NowMilliseconds();
  const double threadIssued = ThreadCpuMilliseconds();
  FinishIssuedFrame();
  const double drawn = NowMilliseconds();
  FinishBenchFrame(display);
  const double end = NowMilliseconds();
  return FrameParts{issued - start, drawn - issued, end - drawn, ProcessCpuMilliseconds() - cpuStart,
                    threadIssued - threadStart};
}

// Every timed frame of one kind.
struct FrameLog {
  std::vector<double> whole, issue, raster, present, cpu, issueCpu;
  void Add(const FrameParts& parts);
  void Clear() { *this = FrameLog{}; }
};
// "issue 0.50 + raster 2.10 + swap 0.60 ms; CPU 4.20 ms, issuing 0.45": medians of the parts.
std::string DescribeParts(const FrameLog& log);
