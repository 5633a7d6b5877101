// The sound output's device on Windows: the default wave output device (waveOut), 16-bit stereo PCM.
#include <cstdlib>

#include "platform/audio_out.h"
#include "platform/win32/audio_out_internal.h"

// Shared by the open, the close and the mixing thread; a null device is what marks the output as
// closed, and AudioOutFramesTaken and WaitForAudioOutFrames then answer 0.
AudioOut audioOut = {};

namespace {

// Every failure path of OpenAudioOut ends here, so it must cope with a half-built state: it
// unprepares only headers marked prepared, and zeroes everything at the end.
void ReleaseAudioOut() {
  if (audioOut.device != nullptr) {
    for (WAVEHDR& header : audioOut.headers)
      if (header.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(audioOut.device, &header, sizeof header);
    waveOutClose(audioOut.device);
  }
  if (audioOut.bufferDone != nullptr) CloseHandle(audioOut.bufferDone);
  std::free(audioOut.samples);
  audioOut = {};
}

}  // namespace

int OpenAudioOut(int samplesPerSecond) {
  // Reopening stops any feed and closes the old device first, so none is left open.
  CloseAudioOut();
  if (samplesPerSecond <= 0) return 0;
  audioOut = {};
  InitializeSRWLock(&audioOut.lock);
  InitializeConditionVariable(&audioOut.changed);
  // Auto-reset and initially unset: one wait consumes one signal, even if several buffers came
  // back meanwhile.
  audioOut.bufferDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  // Zeroed memory, so the buffers start silent: 4 * 2048 * 2 shorts, or 32768 bytes.
  audioOut.samples = static_cast<short*>(
      std::calloc(size_t(audioBufferCount) * audioBufferFrames * audioChannels, sizeof(short)));
  if (audioOut.bufferDone == nullptr || audioOut.samples == nullptr) {
    ReleaseAudioOut();
    return 0;
  }
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = audioChannels;
  format.nSamplesPerSec = DWORD(samplesPerSecond);
  format.wBitsPerSample = 16;
  // Four bytes per frame; at 44100 frames a second that is 176400 bytes a second.
  format.nBlockAlign = audioFrameBytes;
  format.nAvgBytesPerSec = DWORD(samplesPerSecond) * audioFrameBytes;
  // Where the device wants another format, the wave mapper converts: the mixer always produces this one.
  // With no device at all the open fails (MMSYSERR_BADDEVICEID), and nothing is left open.
  if (waveOutOpen(&audioOut.device, WAVE_MAPPER, &format, DWORD_PTR(audioOut.bufferDone), 0, CALLBACK_EVENT) !=
      MMSYSERR_NOERROR) {
    // Cleared so that the release below closes no device the failed open did not hand out.
    audioOut.device = nullptr;
    ReleaseAudioOut();
    return 0;
  }
  for (int i = 0; i < audioBufferCount; ++i) {
    WAVEHDR& header = audioOut.headers[i];
    // Buffer i starts i * 4096 shorts in and holds 8192 bytes.
    header.lpData = reinterpret_cast<LPSTR>(audioOut.samples + size_t(i) * audioBufferFrames * audioChannels);
    header.dwBufferLength = DWORD(audioBufferFrames) * audioFrameBytes;
    if (waveOutPrepareHeader(audioOut.device, &header, sizeof header) != MMSYSERR_NOERROR) {
      ReleaseAudioOut();
      return 0;
    }
  }
  return 1;
}

int AudioOutIsOpen() { return audioOut.device != nullptr; }

void CloseAudioOut() {
  if (audioOut.device == nullptr) return;
  StopAudioFeed();
  waveOutReset(audioOut.device);  // hands every buffer back, so that each can be unprepared
  ReleaseAudioOut();
}

void CountFramesTaken(int frames) {
  AcquireSRWLockExclusive(&audioOut.lock);
  audioOut.framesTaken += frames;
  ReleaseSRWLockExclusive(&audioOut.lock);
  WakeAllConditionVariable(&audioOut.changed);
}

long long AudioOutFramesTaken() {
  if (audioOut.device == nullptr) return 0;
  AcquireSRWLockShared(&audioOut.lock);
  const long long taken = audioOut.framesTaken;
  ReleaseSRWLockShared(&audioOut.lock);
  return taken;
}

int WaitForAudioOutFrames(long long frames, int timeoutMilliseconds) {
  if (audioOut.device == nullptr) return 0;
  // A timeout of zero or less makes the deadline now, so the count is checked once without
  // waiting.
  const ULONGLONG deadline = GetTickCount64() + ULONGLONG(timeoutMilliseconds > 0 ? timeoutMilliseconds : 0);
  AcquireSRWLockExclusive(&audioOut.lock);
  while (audioOut.framesTaken < frames) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) break;
    // The lock is released while sleeping and retaken on waking; the loop then checks the count
    // and the time again.
    SleepConditionVariableSRW(&audioOut.changed, &audioOut.lock, DWORD(deadline - now), 0);
  }
  const bool reached = audioOut.framesTaken >= frames;
  ReleaseSRWLockExclusive(&audioOut.lock);
  return reached ? 1 : 0;
}
