// Measures the mixing thread's CPU time per second of music, playing the stored module on SDL's disk driver.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "music/music.h"
#include "platform/audio_out.h"
#include "tests/support/warning_boxes.h"

namespace {

// cpuSeconds stays -1 when no thread named wg-mixer is found.
struct ThreadUse {
  double cpuSeconds = -1;
  int nice = 0;
};

// The mixing thread's time on the CPU so far (scheduler statistics, in nanoseconds) and its nice value.
ThreadUse MixingThreadUse() {
  ThreadUse use;
  // Each entry is one thread of this process; its comm file holds the thread's name.
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != "wg-mixer") continue;
    unsigned long long nanoseconds = 0;
    // The first field of schedstat is the thread's time on the CPU in nanoseconds.
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    use.cpuSeconds = double(nanoseconds) / 1e9;
    std::string stat;
    std::getline(std::ifstream(task.path() / "stat"), stat);
    // The name in stat sits in parentheses and may hold spaces, so the fields are counted from
    // after the last ')'; the first one after it is field 3, and field 19 is the nice value.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 19 && fields >> field; ++i)
      if (i == 19) use.nice = std::atoi(field.c_str());
  }
  return use;
}

}  // namespace

// music_mixing_cost [seconds of music, default 20] [paced|unpaced, default paced]
int main(int argc, char** argv) {
  // A non-numeric first argument gives 0 seconds under atof.
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  const bool paced = !(argc > 2 && std::strcmp(argv[2], "unpaced") == 0);
  const std::string capture = (std::filesystem::temp_directory_path() / "wg-mixing-cost.raw").string();
  // The disk driver writes the mixed sound to a file; with a delay of 0 it takes frames as fast as
  // they are mixed instead of at the music's pace.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  if (!paced) setenv("SDL_DISKAUDIODELAY", "0", 1);

  StartRecordingBoxes();
  if (!StartMusic()) {
    std::fprintf(stderr, "the music did not start: %s\n",
                 RecordedBoxes().empty() ? "?" : RecordedBoxes()[0].text.c_str());
    return 1;
  }
  const long long frames = (long long)(seconds * 44100);
  // The wait allows twice the music's length plus ten seconds: 20 s of music gives a 50000 ms
  // limit.
  WaitForAudioOutFrames(frames, int(seconds * 1000) * 2 + 10000);
  const long long played = AudioOutFramesTaken();
  // Read while the music still plays, before StopMusic.
  const ThreadUse use = MixingThreadUse();
  StopMusic();
  std::filesystem::remove(capture);

  // Frames actually taken at 44100 per second: 20 ms on the CPU over 20 s of music prints 1.00 ms
  // per second, 0.100% of one core.
  const double musicSeconds = double(played) / 44100;
  std::printf("%s: %.1f s of music, mixing thread %.1f ms on the CPU (nice %d): %.2f ms per second of music"
              " (%.3f%% of one core)\n",
              paced ? "paced" : "unpaced", musicSeconds, use.cpuSeconds * 1000, use.nice,
              use.cpuSeconds * 1000 / musicSeconds, use.cpuSeconds * 100 / musicSeconds);
  return 0;
}
