// A short, fixed stretch of whole frames to run under a profiler: the billboard in view in both phases.

#include <cstdio>

#include "app/shell.h"
#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"

namespace {

// Both phases with the billboard in view; ProfiledStretch is the one to collect under a profiler.
FrameLog DrawStretch(BenchDisplay* display, unsigned* tick, int frames) {
  FrameLog log;
  for (int phase = 0; phase < 2; ++phase) {
    greeting = GreetingSequence{-5.0f, 1.0f, phase, 0, 1, GreetingLines[1]};
    for (int i = 0; i < frames / 2; ++i) {
      log.Add(TimeFrame(display, [tick] {
        SetTestTickCount(*tick += 16);
        UpdateScene();
        DrawScene();
      }));
    }
  }
  return log;
}

__attribute__((noinline)) FrameLog ProfiledStretch(BenchDisplay* display, unsigned* tick, int frames) {
  return DrawStretch(display, tick, frames);
}

}  // namespace

// Run it as, for instance (instructions of the frames after a warm-up stretch, renderer included):
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='*ProfiledStretch*' wg_bench profile
// LP_NUM_THREADS=0 has the renderer draw on the calling thread, so that its work is counted as well.
int RunProfileFrames(const BenchOptions& options) {
  BenchDisplay display;
  if (!OpenBenchDisplay(&display)) {
    std::fprintf(stderr, "profile: no display window\n");
    return 1;
  }
  SetTestDate(CalendarDate{2024, 12, 20});
  SetTestTickCount(20241220u);
  if (InitScene(&display.record, &display.keys) != 1) return 1;
  musicStarted = 1;
  unsigned tick = sceneStartTick + openingDelayMilliseconds + 1;
  DrawStretch(&display, &tick, 20);  // the renderer compiles its code for each new state here
  const FrameLog log = ProfiledStretch(&display, &tick, options.profileFrames);
  std::printf("%zu frames: %s\n", log.whole.size(), DescribeParts(log).c_str());
  ShutdownScene();
  CloseBenchDisplay(&display);
  return 0;
}
