// Start-up in fresh processes: SDL, the display window and context, InitScene, the first frames; and floors.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "bench/fresh_process.h"
#include "bench/startup_floor.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "platform/window_system.h"
#include "scene/bitmap_font.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"

namespace {

// Filled in a fresh process by MeasureSteps, every time in milliseconds. ok stays false unless
// every step finished, so RunStartupCosts drops a partial start instead of averaging its zeros.
struct StartupSteps {
  bool ok;
  double video, windowAndContext, initScene, blackFrame, sceneFrame, textures, fonts;
  double peakBytes;  // after the first scene frame
};

// Reads the VmHWM line of /proc/self/status, which is in kilobytes, and returns bytes: "VmHWM:
// 51200 kB" gives 52428800. Returns 0 when the line is not found.
double PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    // Skips the rest of the line, up to 4096 characters, so that the next read lands on the next
    // key.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// The steps of a start as the program takes them after Run, each timed, in a process of its own.
void MeasureSteps(StartupSteps* steps) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static BenchDisplay display{};
  double mark = NowMilliseconds();
  // Each call returns the milliseconds since the previous call and moves the mark. Each field
  // therefore holds only its own step; video also counts StartWindowSystem, since the mark is set
  // before it.
  auto lap = [&mark] {
    const double now = NowMilliseconds(), elapsed = now - mark;
    mark = now;
    return elapsed;
  };
  // An early return leaves ok false, and the caller discards this run.
  if (!StartWindowSystem()) return;
  steps->video = lap();
  if (!OpenBenchDisplayWindow(&display)) return;
  steps->windowAndContext = lap();
  SetTestTickCount(sceneStartTick + 1000);  // inside the opening delay: the first frame is black
  if (InitScene(&display.record, &display.keys) != 1) return;
  steps->initScene = lap();
  UpdateScene();
  DrawScene();
  FinishBenchFrame(&display);
  steps->blackFrame = lap();
  // One tick past the opening delay, so this UpdateScene leaves the black frames and begins the
  // scene.
  SetTestTickCount(sceneStartTick + openingDelayMilliseconds + 1);
  UpdateScene();
  DrawScene();  // the first frame of the scene: the music starts here too
  FinishBenchFrame(&display);
  steps->sceneFrame = lap();
  // Taken before the textures and fonts are loaded again below, so the repeat does not raise this
  // peak.
  steps->peakBytes = PeakResidentBytes();
  // The two biggest parts of InitScene, once more on their own (into new names; the old ones stay).
  LoadSceneTextures();
  // Waits for the queued GL work, so the lap holds the upload and mipmaps rather than just the
  // calls.
  glFinish();
  steps->textures = lap();
  BuildBitmapFont(&display.record);
  BuildGlyphFont();
  glFinish();
  steps->fonts = lap();
  steps->ok = true;
}

// The bare minimum to compare against: a window, a context and one cleared frame, timed from after
// SDL video is up. Then the peak memory with only the ten textures loaded.
void MeasureFloor(StartupFloor* floor) {
  static BenchDisplay display{};
  if (!StartWindowSystem()) return;
  const double start = NowMilliseconds();
  if (!OpenBenchDisplayWindow(&display)) return;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  FinishBenchFrame(&display);
  floor->emptyFirstFrame = NowMilliseconds() - start;
  LoadSceneTextures();
  glFinish();
  floor->texturesPeakBytes = PeakResidentBytes();
  floor->ok = true;
}

}  // namespace

StartupFloor MeasureStartupFloor() {
  std::vector<double> frames, peaks;
  // Five fresh processes, each measured on its own. The medians come only from the runs that
  // finished, and ok is set when at least one did.
  for (int i = 0; i < 5; ++i) {
    StartupFloor floor;
    if (MeasureInFreshProcess(&floor, MeasureFloor) && floor.ok) {
      frames.push_back(floor.emptyFirstFrame);
      peaks.push_back(floor.texturesPeakBytes);
    }
  }
  StartupFloor floor;
  floor.ok = !frames.empty();
  floor.emptyFirstFrame = SpreadOf(frames).median;
  floor.texturesPeakBytes = SpreadOf(peaks).median;
  return floor;
}

long long EmbeddedResourceBytes() {
  int count = 0;
  const ResourceEntry* entries = ResourceTable(&count);
  long long bytes = 0;
  // Sums the sizes of every entry in the resource table. An empty table gives 0.
  for (int i = 0; i < count; ++i) bytes += entries[i].size;
  return bytes;
}

int RunStartupCosts(const BenchOptions& options) {
  std::vector<StartupSteps> runs;
  for (int i = 0; i < options.starts; ++i) {
    StartupSteps steps{};
    // steps{} starts ok at false, so only a run that reached the end of MeasureSteps is kept.
    if (MeasureInFreshProcess(&steps, MeasureSteps) && steps.ok) runs.push_back(steps);
  }
  if (runs.empty()) {
    std::fprintf(stderr, "startup: no start completed\n");
    return 1;
  }
  auto median = [&runs](double StartupSteps::*field) {
    std::vector<double> values;
    for (const StartupSteps& steps : runs) values.push_back(steps.*field);
    return SpreadOf(values).median;
  };
  const StartupFloor floor = MeasureStartupFloor();
  // The sum of three medians, not the median of per-run sums, and without SDL video start, as in
  // the real program's Run to first frame: 20 + 30 + 5 ms gives 55 ms against the 80 ms goal.
  const double toFirstFrame =
      median(&StartupSteps::windowAndContext) + median(&StartupSteps::initScene) + median(&StartupSteps::blackFrame);
  const std::string in = "in the bench (" + std::to_string(runs.size()) + " fresh processes, median): ";
  PrintRow("Start-up", in + "SDL video started", Milliseconds(median(&StartupSteps::video)));
  PrintRow("Start-up", in + "display window and GL context", Milliseconds(median(&StartupSteps::windowAndContext)));
  PrintRow("Start-up", in + "InitScene: fonts, ten textures with mipmaps, snow, glyph lists, sparkles",
           Milliseconds(median(&StartupSteps::initScene)));
  PrintRow("Start-up", "  of it, timed again on their own: the ten textures with mipmaps",
           Milliseconds(median(&StartupSteps::textures)));
  PrintRow("Start-up", "  of it, timed again on their own: the overlay font and the glyph font",
           Milliseconds(median(&StartupSteps::fonts)));
  PrintRow("Start-up", in + "first frame, black in the opening delay, with its swap",
           Milliseconds(median(&StartupSteps::blackFrame)));
  PrintRow("Start-up", in + "window, context, InitScene and first frame together (Run to first frame)",
           Milliseconds(toFirstFrame), floor.ok ? "window + context + empty frame " + Milliseconds(floor.emptyFirstFrame) : "-",
           floor.ok ? Ratio(toFirstFrame, floor.emptyFirstFrame) : "-", "<= 80 ms");
  PrintRow("Start-up", in + "first frame of the scene after the delay (music started, renderer code compiled)",
           Milliseconds(median(&StartupSteps::sceneFrame)));
  PrintRow("Memory", in + "peak resident memory after the first scene frame", Megabytes(median(&StartupSteps::peakBytes)),
           floor.ok ? "context + ten textures " + Megabytes(floor.texturesPeakBytes) : "-",
           floor.ok ? Ratio(median(&StartupSteps::peakBytes), floor.texturesPeakBytes) : "-");
  return 0;
}
