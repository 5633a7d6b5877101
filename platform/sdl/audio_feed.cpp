// The mixing thread: renders ahead of the sound device at the highest priority the system grants.
#include "platform/audio_out.h"
#include "platform/sdl/audio_out_internal.h"

namespace {

// How long a stop waits for the device to show that its last buffer of sound has gone out.
constexpr Uint32 lastBufferWaitMilliseconds = 500;

void RaisePriority() {
  // Where time-critical is refused, high is tried; where that is refused too, the thread mixes at normal
  // priority, which is still far faster than real time.
  if (SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL) == 0) return;
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
}

void StoreFrames(const short* frames, int count) {
  for (int i = 0; i < count; ++i) {
    const int to = (audioOut.firstFrame + audioOut.storedFrames + i) % bufferedFrames;
    audioOut.buffer[2 * to] = frames[2 * i];
    audioOut.buffer[2 * to + 1] = frames[2 * i + 1];
  }
  audioOut.storedFrames += count;
}

int MixUntilStopped(void*) {
  RaisePriority();
  short frames[mixFrames * audioChannels];
  for (;;) {
    // Rendering happens outside the lock so that the device never waits on the mixer's work.
    audioOut.render(audioOut.source, frames, mixFrames);
    SDL_LockMutex(audioOut.lock);
    while (!audioOut.stopping && bufferedFrames - audioOut.storedFrames < mixFrames)
      SDL_CondWait(audioOut.changed, audioOut.lock);
    if (audioOut.stopping) {
      SDL_UnlockMutex(audioOut.lock);
      return 0;
    }
    StoreFrames(frames, mixFrames);
    SDL_CondBroadcast(audioOut.changed);
    SDL_UnlockMutex(audioOut.lock);
  }
}

}  // namespace

int StartAudioFeed(AudioRender render, void* source) {
  if (audioOut.device == 0 || render == nullptr) return 0;
  StopAudioFeed();
  audioOut.render = render;
  audioOut.source = source;
  SDL_LockMutex(audioOut.lock);
  audioOut.firstFrame = 0;
  audioOut.storedFrames = 0;
  audioOut.feeding = true;
  audioOut.stopping = false;
  SDL_UnlockMutex(audioOut.lock);
  audioOut.mixer = SDL_CreateThread(MixUntilStopped, "wg-mixer", nullptr);
  if (audioOut.mixer == nullptr) {
    SDL_LockMutex(audioOut.lock);
    audioOut.feeding = false;
    SDL_UnlockMutex(audioOut.lock);
    return 0;
  }
  SDL_PauseAudioDevice(audioOut.device, 0);
  return 1;
}

void StopAudioFeed() {
  if (audioOut.mixer == nullptr) return;
  SDL_LockMutex(audioOut.lock);
  audioOut.stopping = true;
  audioOut.feeding = false;
  audioOut.storedFrames = 0;  // what was rendered and not yet taken is never played
  const long long takenAtStop = audioOut.framesTaken;
  SDL_CondBroadcast(audioOut.changed);
  SDL_UnlockMutex(audioOut.lock);

  SDL_WaitThread(audioOut.mixer, nullptr);
  audioOut.mixer = nullptr;

  // The device writes out a buffer after it has pulled it, and pulls the next one only when that is
  // done. A pull that began after the stop takes silence, so once one has completed, no sound pulled
  // before the stop can still be on its way. A device that stalls is not waited for without end.
  SDL_LockMutex(audioOut.lock);
  const Uint64 deadline = SDL_GetTicks64() + lastBufferWaitMilliseconds;
  while (audioOut.framesTaken == takenAtStop) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= deadline) break;
    SDL_CondWaitTimeout(audioOut.changed, audioOut.lock, Uint32(deadline - now));
  }
  audioOut.stalled = audioOut.framesTaken == takenAtStop;
  audioOut.stopping = false;
  SDL_UnlockMutex(audioOut.lock);
}
