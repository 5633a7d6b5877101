// The mixing thread on Windows: keeps the device's buffers full at time-critical priority.
#include "platform/audio_out.h"
#include "platform/win32/audio_out_internal.h"

namespace {

void Fill(WAVEHDR& header) {
  audioOut.render(audioOut.source, reinterpret_cast<short*>(header.lpData), audioBufferFrames);
  waveOutWrite(audioOut.device, &header, sizeof header);
}

DWORD WINAPI MixUntilStopped(void*) {
  // Where time-critical is refused, the thread mixes at the priority it has, still far faster than real time.
  if (!SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL))
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  for (WAVEHDR& header : audioOut.headers) Fill(header);
  for (;;) {
    WaitForSingleObject(audioOut.bufferDone, INFINITE);
    if (audioOut.stopping) return 0;
    // The device marks each buffer it has played through; one event may stand for several.
    for (WAVEHDR& header : audioOut.headers) {
      if (!(header.dwFlags & WHDR_DONE)) continue;
      CountFramesTaken(audioBufferFrames);
      Fill(header);
    }
  }
}

}  // namespace

int StartAudioFeed(AudioRender render, void* source) {
  if (audioOut.device == nullptr || render == nullptr) return 0;
  StopAudioFeed();
  audioOut.render = render;
  audioOut.source = source;
  audioOut.stopping = 0;
  audioOut.mixer = CreateThread(nullptr, 0, MixUntilStopped, nullptr, 0, nullptr);
  return audioOut.mixer != nullptr ? 1 : 0;
}

void StopAudioFeed() {
  if (audioOut.mixer == nullptr) return;
  InterlockedExchange(&audioOut.stopping, 1);
  SetEvent(audioOut.bufferDone);
  WaitForSingleObject(audioOut.mixer, INFINITE);
  CloseHandle(audioOut.mixer);
  audioOut.mixer = nullptr;
  // What was rendered and not yet played is never played: the reset hands every queued buffer back unplayed.
  waveOutReset(audioOut.device);
  audioOut.stopping = 0;
}
