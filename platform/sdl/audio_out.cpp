// The sound output's device: opened in one fixed format, pulling what the mixing thread has rendered.
#include "platform/audio_out.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/audio_out_internal.h"

AudioOut audioOut = {};

namespace {

// Runs on the device's own thread whenever the device wants more sound.
void PullFrames(void*, Uint8* stream, int bytes) {
  short* frames = reinterpret_cast<short*>(stream);
  const int wanted = bytes / audioFrameBytes;
  SDL_LockMutex(audioOut.lock);
  // While a feed runs the device waits for the mixer instead of playing a gap. The mixer works many times
  // faster than real time, so this only ever waits for a device that plays faster than real time.
  while (audioOut.feeding && audioOut.storedFrames < std::min(wanted, bufferedFrames))
    SDL_CondWait(audioOut.changed, audioOut.lock);
  const int taken = std::min(wanted, audioOut.storedFrames);
  for (int i = 0; i < taken; ++i) {
    const int from = (audioOut.firstFrame + i) % bufferedFrames;
    frames[2 * i] = audioOut.buffer[2 * from];
    frames[2 * i + 1] = audioOut.buffer[2 * from + 1];
  }
  std::memset(frames + 2 * taken, 0, size_t(wanted - taken) * audioFrameBytes);
  audioOut.firstFrame = (audioOut.firstFrame + taken) % bufferedFrames;
  audioOut.storedFrames -= taken;
  audioOut.framesTaken += wanted;
  SDL_CondBroadcast(audioOut.changed);
  SDL_UnlockMutex(audioOut.lock);
}

void ReleaseAudioOut() {
  // Closing a device waits for its thread, and the thread of a device that took nothing for as long as a stop
  // waits is stuck in a sound server that does not answer (one stopped, say): the program would wait with it.
  // Silenced, that device never calls us again and is left to the end of the process, with its share of SDL's
  // audio, which would close it too.
  const bool abandoned = audioOut.device != 0 && audioOut.stalled;
  if (abandoned)
    SDL_PauseAudioDevice(audioOut.device, 1);
  else if (audioOut.device != 0)
    SDL_CloseAudioDevice(audioOut.device);
  audioOut.device = 0;
  if (audioOut.changed != nullptr) SDL_DestroyCond(audioOut.changed);
  audioOut.changed = nullptr;
  if (audioOut.lock != nullptr) SDL_DestroyMutex(audioOut.lock);
  audioOut.lock = nullptr;
  delete[] audioOut.buffer;
  audioOut.buffer = nullptr;
  if (!abandoned) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

int OpenAudioOut(int samplesPerSecond) {
  CloseAudioOut();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  audioOut = {};
  audioOut.lock = SDL_CreateMutex();
  audioOut.changed = SDL_CreateCond();
  audioOut.buffer = new short[size_t(bufferedFrames) * audioChannels]();
  if (audioOut.lock == nullptr || audioOut.changed == nullptr) {
    ReleaseAudioOut();
    return 0;
  }
  SDL_AudioSpec wanted = {};
  wanted.freq = samplesPerSecond;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = audioChannels;
  wanted.samples = deviceFrames;
  wanted.callback = PullFrames;
  SDL_AudioSpec granted = {};
  // No changes allowed: where the hardware wants another format, SDL converts, so the mixer always
  // produces exactly this one. The device starts paused and plays silence until a feed starts.
  audioOut.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &granted, 0);
  if (audioOut.device == 0) {
    ReleaseAudioOut();
    return 0;
  }
  return 1;
}

int AudioOutIsOpen() { return audioOut.device != 0; }

void CloseAudioOut() {
  if (audioOut.device == 0) return;
  StopAudioFeed();
  // Closing ends the device's thread; the sound still in the ring goes with the buffer.
  ReleaseAudioOut();
}

long long AudioOutFramesTaken() {
  if (audioOut.device == 0) return 0;
  SDL_LockMutex(audioOut.lock);
  const long long taken = audioOut.framesTaken;
  SDL_UnlockMutex(audioOut.lock);
  return taken;
}

int WaitForAudioOutFrames(long long frames, int timeoutMilliseconds) {
  if (audioOut.device == 0) return 0;
  const Uint64 deadline = SDL_GetTicks64() + Uint64(timeoutMilliseconds);
  SDL_LockMutex(audioOut.lock);
  while (audioOut.framesTaken < frames) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= deadline) break;
    SDL_CondWaitTimeout(audioOut.changed, audioOut.lock, Uint32(deadline - now));
  }
  const bool reached = audioOut.framesTaken >= frames;
  SDL_UnlockMutex(audioOut.lock);
  return reached ? 1 : 0;
}
