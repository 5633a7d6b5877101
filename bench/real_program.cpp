// The real program, started as a person starts it: launcher painted, Windowed and Run clicked, frames drawn,
// then minimised and stopped. The preloaded probe notes the start-up moments; /proc gives CPU and memory.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "bench/startup_floor.h"

namespace {

using Events = std::map<std::string, double>;

const char* const displayTitleWords = "Merry Christmas and Happy New Year";
constexpr double openingDelayMs = 3000;  // the program draws black frames until then

Events ReadEvents(const std::string& path) {
  Events events;
  std::ifstream log(path);
  std::string name;
  double value = 0;
  while (log >> name >> value) events.emplace(name, value);
  return events;
}

// Polls the probe's log: this is a benchmark driver, not a test, and the program runs on its own clock.
bool WaitForEvent(const std::string& path, const char* event, double timeoutMs) {
  const double deadline = NowMilliseconds() + timeoutMs;
  while (NowMilliseconds() < deadline) {
    if (ReadEvents(path).count(event)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

pid_t StartProgram(const BenchOptions& options, const std::string& logPath) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setenv("LD_PRELOAD", options.probe, 1);
  setenv("WG_PROBE_LOG", logPath.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card here: the music plays into SDL's silent device
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  setenv("WG_PROBE_EXEC_NS", std::to_string((long long)now.tv_sec * 1000000000ll + now.tv_nsec).c_str(), 1);
  execl(options.binary, options.binary, static_cast<char*>(nullptr));
  _exit(127);
}

int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// The launcher's Windowed option, then its Run button, with the pointer moving onto each first.
bool ChooseWindowedAndRun() {
  const std::string window = "$(xdotool search --sync --onlyvisible --name '^Setup$' | head -1)";
  return Run("id=" + window + "; xdotool mousemove --window $id 150 91 mousemove --window $id 151 91 click 1 "
             "mousemove --window $id 150 92 mousemove --window $id 80 128 mousemove --window $id 81 128 click 1") == 0;
}

bool MinimiseDisplayWindow() {
  return Run(std::string("xdotool search --onlyvisible --name '") + displayTitleWords + "' windowminimize") == 0;
}

struct ThreadTimes {
  std::map<std::string, double> byName;  // CPU seconds per thread name, summed over threads of that name
  double total = 0;
};

// Time on the CPU of each thread so far, from the scheduler's own count (nanoseconds, unlike the ticks of stat).
ThreadTimes ReadThreadTimes(pid_t pid) {
  ThreadTimes times;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.rfind("llvmpipe-", 0) == 0) name = "llvmpipe-*";
    unsigned long long nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    times.byName[name] += double(nanoseconds) / 1e9;
    times.total += double(nanoseconds) / 1e9;
  }
  return times;
}

// CPU seconds of the whole process so far, threads that have ended included (/proc/<pid>/stat, clock ticks).
double ReadProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field && index <= 15; ++index)
    if (index == 14 || index == 15) ticks += std::atof(field.c_str());  // utime, stime
  return ticks / double(sysconf(_SC_CLK_TCK));
}

struct Stopped {
  int status = -1;
  long peakKilobytes = 0;
};

Stopped StopProgram(pid_t pid) {
  kill(pid, SIGTERM);  // arrives as SDL_QUIT: the window is asked to close, the program ends as on Escape
  Stopped stopped;
  rusage usage{};
  int status = 0;
  if (wait4(pid, &status, 0, &usage) == pid) {
    stopped.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    stopped.peakKilobytes = usage.ru_maxrss;
  }
  return stopped;
}

struct StartSample {
  double paint = 0, video = 0, libraries = 0, run = 0, context = 0, shown = 0, frame = 0;
};

bool TakeStartSample(const Events& events, StartSample* sample) {
  const char* needed[] = {"libraries-loaded", "video-started", "launcher-painted", "display-window-requested",
                          "context-created", "display-window-shown", "first-frame-swapped"};
  for (const char* name : needed)
    if (!events.count(name)) return false;
  sample->libraries = events.at("libraries-loaded");
  sample->video = events.at("video-started");
  sample->paint = events.at("launcher-painted");
  sample->run = events.at("display-window-requested");
  sample->context = events.at("context-created") - sample->run;
  sample->shown = events.at("display-window-shown") - sample->run;
  sample->frame = events.at("first-frame-swapped") - sample->run;
  return true;
}

double Median(std::vector<double> values) { return SpreadOf(std::move(values)).median; }

// Frames per second between two moments (ms since exec), from the probe's "frames-N" marks.
double FramesPerSecond(const Events& events, double from, double to) {
  double firstAt = -1, lastAt = -1;
  long firstCount = 0, lastCount = 0;
  for (const auto& [name, at] : events) {
    if (name.rfind("frames-", 0) != 0 || at < from || at > to) continue;
    const long count = std::atol(name.c_str() + 7);
    if (firstAt < 0 || at < firstAt) firstAt = at, firstCount = count;
    if (at > lastAt) lastAt = at, lastCount = count;
  }
  return lastAt > firstAt ? double(lastCount - firstCount) / ((lastAt - firstAt) / 1000) : -1;
}

}  // namespace

int RunRealProgram(const BenchOptions& options) {
  if (options.binary == nullptr || options.probe == nullptr) {
    std::fprintf(stderr, "program: --binary and --probe are needed\n");
    return 2;
  }
  const std::string logPath = "/tmp/wg-bench-probe-" + std::to_string(getpid()) + ".log";
  std::vector<StartSample> samples;
  double runCpuShare = -1, idleCpuShare = -1, idleMixerShare = -1, framesPerSecond = -1, launcherCpuShare = -1;
  double runWindow[2] = {0, 0};  // ms since the launch: the stretch of the long run that was measured
  std::string idleThreads, runThreads;
  Stopped longRun;

  for (int start = 0; start < options.starts; ++start) {
    std::remove(logPath.c_str());
    const double launched = NowMilliseconds();
    const pid_t pid = StartProgram(options, logPath);
    const bool painted = WaitForEvent(logPath, "launcher-painted", 10000);
    if (painted && start == 0) {
      // The launcher left alone, as while a person reads it. The GL driver loads early in this stretch, on a
      // thread that has ended before it is over: the process's own count keeps that thread's time.
      const double before = ReadProcessCpuSeconds(pid);
      const double idleStart = NowMilliseconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
      launcherCpuShare = (ReadProcessCpuSeconds(pid) - before) / ((NowMilliseconds() - idleStart) / 1000);
    } else if (painted) {
      // A person looks at the launcher for a moment before pressing Run; no one can in less than a second.
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const bool clicked = painted && ChooseWindowedAndRun();
    const bool drawn = clicked && WaitForEvent(logPath, "first-frame-swapped", 10000);
    if (!drawn) {
      StopProgram(pid);
      std::fprintf(stderr, "program: start %d did not reach its first frame (painted %d, clicked %d)\n", start,
                   painted, clicked);
      return 1;
    }
    if (start == 0) {
      // The long run: frames flat out with the music, then minimised. It is measured from the end of the
      // opening delay, when the scene and the music have begun.
      const double sceneBegins = std::max(launched + openingDelayMs, NowMilliseconds()) + 500;
      if (NowMilliseconds() < sceneBegins)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(sceneBegins - NowMilliseconds()));
      const double runFrom = NowMilliseconds() - launched;
      const ThreadTimes before = ReadThreadTimes(pid);
      const double runStart = NowMilliseconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(options.runSeconds));
      const ThreadTimes after = ReadThreadTimes(pid);
      const double runSeconds = (NowMilliseconds() - runStart) / 1000;
      runWindow[0] = runFrom;
      runWindow[1] = NowMilliseconds() - launched;
      runCpuShare = (after.total - before.total) / runSeconds;
      for (const auto& [name, seconds] : after.byName) {
        const auto was = before.byName.find(name);
        const double share = (seconds - (was == before.byName.end() ? 0 : was->second)) / runSeconds;
        if (share >= 0.0005) runThreads += " " + name + " " + Fixed(share * 100, 1) + "%";
      }
      if (!MinimiseDisplayWindow()) std::fprintf(stderr, "program: the display window could not be minimised\n");
      std::this_thread::sleep_for(std::chrono::seconds(1));
      ThreadTimes idleBefore = ReadThreadTimes(pid);
      const double idleStart = NowMilliseconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
      ThreadTimes idleAfter = ReadThreadTimes(pid);
      const double idleSeconds = (NowMilliseconds() - idleStart) / 1000;
      idleCpuShare = (idleAfter.total - idleBefore.total) / idleSeconds;
      idleMixerShare = (idleAfter.byName["wg-mixer"] - idleBefore.byName["wg-mixer"]) / idleSeconds;
      for (const auto& [name, seconds] : idleAfter.byName) {
        const double share = (seconds - idleBefore.byName[name]) / idleSeconds;
        if (share >= 0.00005) idleThreads += " " + name + " " + Fixed(share * 100, 2) + "%";
      }
    }
    const Stopped stopped = StopProgram(pid);
    const Events events = ReadEvents(logPath);
    StartSample sample;
    if (!TakeStartSample(events, &sample)) {
      std::fprintf(stderr, "program: start %d left an incomplete probe log\n", start);
      return 1;
    }
    samples.push_back(sample);
    if (start == 0) {
      longRun = stopped;
      framesPerSecond = FramesPerSecond(events, runWindow[0], runWindow[1]);
    }
  }
  std::remove(logPath.c_str());

  auto median = [&samples](double StartSample::*field) {
    std::vector<double> values;
    for (const StartSample& sample : samples) values.push_back(sample.*field);
    return Median(values);
  };
  const std::string count = std::to_string(samples.size()) + " starts, median";
  PrintRow("Start-up", "process start (exec) to the launcher's first paint (" + count + ")",
           Milliseconds(median(&StartSample::paint)), "SDL video up " + Milliseconds(median(&StartSample::video)),
           Ratio(median(&StartSample::paint), median(&StartSample::video)), "<= 60 ms");
  PrintRow("Start-up", "  of it: shared libraries loaded before main", Milliseconds(median(&StartSample::libraries)));
  PrintRow("Idle", "CPU while the launcher waits for the user (" + Fixed(options.idleSeconds, 0) +
                       " s after its first paint, nothing moved; the GL driver loads early in it)",
           Fixed(launcherCpuShare * 100, 2) + "% of a core", "", "", "<= 2 %");
  const StartupFloor floor = MeasureStartupFloor();
  PrintRow("Start-up", "Run (display window asked for) to the first frame swapped (" + count + ")",
           Milliseconds(median(&StartSample::frame)),
           floor.ok ? "window + context + empty frame " + Milliseconds(floor.emptyFirstFrame) : "-",
           floor.ok ? Ratio(median(&StartSample::frame), floor.emptyFirstFrame) : "-", "<= 80 ms");
  PrintRow("Start-up", "  of it: window and GL context created (the GL driver is loaded here)",
           Milliseconds(median(&StartSample::context)));
  PrintRow("Start-up", "  of it: ... and the window shown, context current (the rest is InitScene and the frame)",
           Milliseconds(median(&StartSample::shown)));
  PrintRow("Memory", "peak resident memory of a whole run (" + Fixed(options.runSeconds, 0) + " s drawn, " +
                         Fixed(options.idleSeconds, 0) + " s minimised; exit code " +
                         std::to_string(longRun.status) + ")",
           Megabytes(double(longRun.peakKilobytes) * 1024),
           floor.ok ? "context + ten textures " + Megabytes(floor.texturesPeakBytes) : "-",
           floor.ok ? Ratio(double(longRun.peakKilobytes) * 1024, floor.texturesPeakBytes) : "-");
  PrintRow("Frame", "real program, windowed, music playing, frames spaced by the program (Xvfb refuses the swap "
           "interval): frames per second over " + Fixed(options.runSeconds, 0) +
           " s after the opening delay, CPU of the process (by thread:" + runThreads + ")",
           Fixed(framesPerSecond, 1) + " fps, " + Fixed(runCpuShare * 100, 0) + "% CPU", "", "", "60 +- 1 fps");
  PrintRow("Idle", "CPU while the display window is minimised (" + Fixed(options.idleSeconds, 0) + " s; by thread:" +
                       idleThreads + ")",
           Fixed(idleCpuShare * 100, 2) + "% of a core", "the mixing thread " + Fixed(idleMixerShare * 100, 2) + "%",
           Ratio(idleCpuShare, idleMixerShare), "waits, does not spin");
  struct stat file {};
  stat(options.binary, &file);
  PrintRow("Memory", "executable size (Release, not stripped)", Megabytes(double(file.st_size)),
           "embedded resources " + Megabytes(double(EmbeddedResourceBytes())),
           Ratio(double(file.st_size), double(EmbeddedResourceBytes())));
  return 0;
}
