// Counts the sound device's pulls that found less mixed sound waiting than they asked for.
// The bench's own SDL_OpenAudioDevice stands in front of SDL's: the platform layer linked into the bench calls
// it, and it hands SDL a callback that looks at the ring under its lock before the platform's callback runs.
#include "bench/probe/audio_shortfall.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <ctime>

#include "platform/audio_out.h"
#include "platform/sdl/audio_out_internal.h"

namespace {

SDL_AudioCallback programCallback = nullptr;
std::atomic<long long> pulls{0}, shortPulls{0};
std::atomic<long long> longestPullNs{0};
double shortPullMs[8] = {};  // written by the device's thread only, read after the run

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000ll + now.tv_nsec;
}

void WatchedPull(void* user, Uint8* stream, int bytes) {
  SDL_LockMutex(audioOut.lock);
  const bool feeding = audioOut.feeding;
  const bool shortOfSound = audioOut.storedFrames < bytes / audioFrameBytes;
  SDL_UnlockMutex(audioOut.lock);
  if (feeding) {
    ++pulls;
    if (shortOfSound) ++shortPulls;
  }
  const long long start = NowNanoseconds();
  programCallback(user, stream, bytes);
  const long long took = NowNanoseconds() - start;
  const long long shorts = shortPulls.load();
  if (feeding && shortOfSound && shorts <= 8) shortPullMs[shorts - 1] = double(took) / 1e6;
  long long longest = longestPullNs.load();
  while (took > longest && !longestPullNs.compare_exchange_weak(longest, took)) {
  }
}

}  // namespace

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int isCapture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int allowedChanges) {
  static auto real = reinterpret_cast<SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int)>(
      dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  SDL_AudioSpec watched = *desired;
  if (desired->callback != nullptr) {
    programCallback = desired->callback;
    watched.callback = WatchedPull;
  }
  return real(device, isCapture, &watched, obtained, allowedChanges);
}

AudioShortfall ReadAudioShortfall() {
  AudioShortfall shortfall{pulls.load(), shortPulls.load(), double(longestPullNs.load()) / 1e6, {}};
  for (int i = 0; i < 8; ++i) shortfall.shortPullMs[i] = shortPullMs[i];
  return shortfall;
}

void RestartAudioShortfall() {
  pulls = 0;
  shortPulls = 0;
  longestPullNs = 0;
  for (double& took : shortPullMs) took = 0;
}
