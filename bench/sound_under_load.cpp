// Sound under load: the frame loop drawing the scene flat out with the music playing, and the device's pulls
// that found the mixed sound short. Optional busy threads make sure that both cores stay saturated.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/shell.h"
#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "bench/probe/audio_shortfall.h"
#include "bench/probe/sdl_hooks.h"
#include "platform/clock.h"
#include "scene/frame_rate.h"
#include "scene/scene_host.h"

namespace {

// Time the machine's virtual processors were not running this machine at all (steal), in seconds.
double StolenSeconds() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  double user, nice, system, idle, iowait, irq, softirq, steal = 0;
  stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
  return steal / double(sysconf(_SC_CLK_TCK));
}

std::atomic<bool> hogsRun{true};
std::atomic<long long> hogsCpuMicroseconds{0};

void Hog() {
  volatile unsigned long long spin = 0;
  while (hogsRun.load(std::memory_order_relaxed)) spin = spin + 1;
  hogsCpuMicroseconds += (long long)(ThreadCpuMilliseconds() * 1000);
}

std::string ShortPulls(const AudioShortfall& shortfall) {
  if (shortfall.shortPulls == 0) return "";
  std::string took = "; the short ones took";
  for (long long i = 0; i < std::min<long long>(shortfall.shortPulls, 8); ++i)
    took.append(" ").append(Fixed(shortfall.shortPullMs[i], 0));
  return took + (shortfall.shortPulls > 8 ? " ... ms" : " ms");
}

}  // namespace

int RunSoundUnderLoad(const BenchOptions& options) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  BenchDisplay display;
  if (!OpenBenchDisplay(&display) || InitScene(&display.record, &display.keys) != 1) {
    std::fprintf(stderr, "load: the scene did not start\n");
    return 1;
  }
  // The opening delay first: black frames until three seconds after this process began, then the music starts
  // with the first frame of the scene. The measured stretch begins after it.
  keepRunning = 1;
  const unsigned sinceStart = ReadTickCount() - sceneStartTick;
  if (!QuitAfter(openingDelayMilliseconds + 500 - std::min(sinceStart, openingDelayMilliseconds))) return 1;
  RunFrameLoop(&display.record);
  std::vector<std::thread> hogs;
  for (int i = 0; i < options.hogs; ++i) hogs.emplace_back(Hog);
  RestartAudioShortfall();
  const double wallStart = NowMilliseconds(), cpuStart = ProcessCpuMilliseconds(), stolenStart = StolenSeconds();
  const uint64_t framesBefore = frameRate.frameCount;
  keepRunning = 1;
  if (!QuitAfter(unsigned(options.loadSeconds * 1000))) return 1;
  RunFrameLoop(&display.record);  // the program's own loop, until the quit arrives
  const double wallSeconds = (NowMilliseconds() - wallStart) / 1000;
  const double processCpuMs = ProcessCpuMilliseconds() - cpuStart;
  const double stolenShare = (StolenSeconds() - stolenStart) / wallSeconds / 2;  // of both processors
  const AudioShortfall shortfall = ReadAudioShortfall();
  const double framesPerSecond = double(frameRate.frameCount - framesBefore) / wallSeconds;
  hogsRun = false;
  for (std::thread& hog : hogs) hog.join();
  const double hogsShare = double(hogsCpuMicroseconds.load()) / 1000 / 1000 / wallSeconds;
  const double sceneShare = processCpuMs / 1000 / wallSeconds - hogsShare;
  ShutdownScene();
  CloseBenchDisplay(&display);

  const std::string minutes = Fixed(options.loadSeconds / 60, options.loadSeconds < 600 ? 1 : 0);
  PrintNote("sound under load: counted from half a second after the music began with the first frame of the scene; "
            "a pull is short when, at its start, fewer mixed frames wait in the ring than the device asks for "
            "(on a real device, a gap); the longest pull is the program's device callback, waits included");
  PrintRow("Sound under load",
           "device pulls short of mixed sound over " + minutes + " min of the program's frame loop drawing flat out (" +
               Fixed(framesPerSecond, 0) + " fps, scene " + Fixed(sceneShare * 100, 0) + "% CPU" +
               (options.hogs ? ", " + std::to_string(options.hogs) + " busy threads " + Fixed(hogsShare * 100, 0) + "%"
                             : std::string()) +
               "; " + std::to_string(shortfall.pulls) + " pulls, the longest " +
               Milliseconds(shortfall.longestPullMs) + "; steal " + Fixed(stolenShare * 100, 1) + "%" +
               ShortPulls(shortfall) + ")",
           std::to_string(shortfall.shortPulls), "", "", std::string("none: ") + (shortfall.shortPulls == 0 ? "met" : "NOT met"));
  return 0;
}
