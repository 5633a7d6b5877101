// The sound output's shared state on Windows: the waveOut device and the buffers the mixing thread fills.
#pragma once
#include "platform/audio_out.h"
#include "platform/windows_names.h"

#include <mmsystem.h>  // waveOut, which the lean <windows.h> leaves out

inline constexpr int audioChannels = 2;
inline constexpr int audioFrameBytes = audioChannels * int(sizeof(short));
inline constexpr int audioBufferCount = 4;      // queued on the device at once
inline constexpr int audioBufferFrames = 2048;  // one buffer: about 46 ms at 44.1 kHz

struct AudioOut {
  HWAVEOUT device;
  HANDLE bufferDone;  // set by the device whenever a buffer comes back (and on open and close)
  WAVEHDR headers[audioBufferCount];
  short* samples;  // the buffers' memory, audioBufferCount * audioBufferFrames frames
  HANDLE mixer;    // the mixing thread while a feed runs
  volatile LONG stopping;
  AudioRender render;
  void* source;
  // Guarded by `lock`, with `changed` woken at each change.
  SRWLOCK lock;
  CONDITION_VARIABLE changed;
  long long framesTaken;  // frames of every buffer the device has played through since the output opened
};

extern AudioOut audioOut;

// Counts a buffer the device has finished with and wakes those waiting for the count (mixing thread).
void CountFramesTaken(int frames);
