// The music's cost: the player's real-time factor on the stored module, and the mixing thread's CPU time.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "music/music.h"
#include "music/player_kit.h"
#include "platform/audio_out.h"

namespace {

constexpr int mixRate = musicMixRate;
constexpr int blockFrames = 1024;

struct ThreadUse {
  double cpuSeconds = 0;
  int policy = -1;  // 0 normal, 1 FIFO, 2 round robin
  int nice = 0;
};

// A thread of this process by name: its time on the CPU (scheduler statistics) and how it is scheduled.
ThreadUse ThreadByName(const char* wanted) {
  ThreadUse use;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name != wanted) continue;
    unsigned long long nanoseconds = 0;
    std::ifstream(task.path() / "schedstat") >> nanoseconds;
    use.cpuSeconds = double(nanoseconds) / 1e9;
    std::string stat;
    std::getline(std::ifstream(task.path() / "stat"), stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 41 && fields >> field; ++i) {
      if (i == 19) use.nice = std::atoi(field.c_str());
      if (i == 41) use.policy = std::atoi(field.c_str());
    }
  }
  return use;
}

std::string Scheduling(const ThreadUse& use) {
  return use.policy == 1 ? "FIFO real-time" : use.policy == 2 ? "round-robin real-time" : "normal, nice " + std::to_string(use.nice);
}

void Silence(void*, short* frames, int frameCount) {
  for (int i = 0; i < 2 * frameCount; ++i) frames[i] = 0;
}

struct Feed {
  double musicSeconds = 0, mixerCpuMs = 0, deviceCpuMs = 0;
  ThreadUse mixer;
};

// Waits for the device to have taken `seconds` of sound, then reads the threads' CPU time.
Feed WatchFeed(double seconds) {
  Feed feed;
  WaitForAudioOutFrames((long long)(seconds * mixRate), int(seconds * 1000) * 2 + 5000);
  feed.musicSeconds = double(AudioOutFramesTaken()) / mixRate;
  feed.mixer = ThreadByName("wg-mixer");
  feed.mixerCpuMs = feed.mixer.cpuSeconds * 1000;
  feed.deviceCpuMs = ThreadByName("SDLAudioP2").cpuSeconds * 1000;
  return feed;
}

}  // namespace

int RunMusicCosts(const BenchOptions& options) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent device takes sound at a real device's pace

  // The player alone, without any device: as fast as it renders.
  KitSong* song = LoadStoredSong();
  if (song == nullptr) {
    std::fprintf(stderr, "music: the stored module did not load\n");
    return 1;
  }
  std::vector<short> block(2 * blockFrames);
  const long long renderFrames = (long long)(options.musicSeconds * 4 * mixRate);
  long long soundingFrames = 0;  // frames with any sample away from zero: the render is of music, not silence
  const double renderStart = ThreadCpuMilliseconds();
  for (long long done = 0; done < renderFrames; done += blockFrames) {
    if (!RenderKitSong(song, mixRate, block.data(), blockFrames)) return 1;
    for (int i = 0; i < blockFrames; ++i) soundingFrames += (block[2 * i] | block[2 * i + 1]) != 0;
  }
  const double renderCpuMs = ThreadCpuMilliseconds() - renderStart;
  FreeKitSong(song);
  const double renderedSeconds = double(renderFrames) / mixRate;

  // The floor: the same device and mixing thread, feeding silence.
  if (!OpenAudioOut(mixRate) || !StartAudioFeed(Silence, nullptr)) return 1;
  const Feed silent = WatchFeed(options.musicSeconds);
  CloseAudioOut();

  // The program's own start: device, module, player, mixing thread.
  if (!StartMusic()) return 1;
  const Feed music = WatchFeed(options.musicSeconds);
  StopMusic();

  const double perSecond = music.mixerCpuMs / music.musicSeconds, floorPerSecond = silent.mixerCpuMs / silent.musicSeconds;
  PrintRow("Music", "real-time factor of the player on the stored module (our kit's render, no device; " +
                        Fixed(renderedSeconds, 0) + " s of music in " + Milliseconds(renderCpuMs) + " of CPU, sound in " +
                        Fixed(100.0 * double(soundingFrames) / double(renderFrames), 0) + "% of its frames)",
           Fixed(renderedSeconds * 1000 / renderCpuMs, 0) + "x real time");
  PrintRow("Music", "mixing thread's CPU per second of music (StartMusic, " + Fixed(music.musicSeconds, 0) +
                        " s played on SDL's silent device; the mixing thread runs " + Scheduling(music.mixer) + ")",
           Milliseconds(perSecond) + " (" + Fixed(perSecond / 10, 2) + "% of a core)",
           "feeding silence " + Milliseconds(floorPerSecond), Ratio(perSecond, floorPerSecond));
  PrintRow("Music", "  the device's own thread per second of music", Milliseconds(music.deviceCpuMs / music.musicSeconds),
           "feeding silence " + Milliseconds(silent.deviceCpuMs / silent.musicSeconds));
  return 0;
}
