// The sound output's shared state: the open device and the buffer between the mixing thread and the device.
#pragma once
#include <SDL.h>

inline constexpr int audioChannels = 2;
inline constexpr int audioFrameBytes = audioChannels * int(sizeof(short));
inline constexpr int deviceFrames = 1024;      // one pull of the device: about 23 ms at 44.1 kHz
inline constexpr int mixFrames = 1024;         // what the mixing thread renders at a time
inline constexpr int bufferedFrames = 4096;    // how far the mixer may run ahead of the device

// Everything below `lock` is shared by the main thread, the mixing thread and the device's own thread,
// and is read or written only with `lock` held. One condition serves every wait: each change is broadcast.
struct AudioOut {
  SDL_AudioDeviceID device;
  SDL_mutex* lock;
  SDL_cond* changed;
  short* buffer;             // bufferedFrames frames, used as a ring
  int firstFrame;            // the next frame the device takes
  int storedFrames;          // frames rendered and not yet taken
  bool feeding;              // a mixing thread runs: the device waits for it rather than play a gap
  bool stopping;             // the mixing thread must end
  long long framesTaken;     // every frame the device has pulled since the output opened
  bool stalled;              // the device took nothing while the last stop waited for it (a frozen sound server)
  SDL_Thread* mixer;
  AudioRender render;
  void* source;
};

extern AudioOut audioOut;
