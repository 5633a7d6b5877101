// The sound output with no sound card: a device of our own that takes sound at a real device's pace and drops
// it, fed by a mixing thread as a real device is. Programs that must not make a sound (the recorder) play here.
#include "platform/audio_out.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int audioChannels = 2;
constexpr int deviceFrames = 1024;    // one pull of the device, as a real one pulls
constexpr int mixFrames = 1024;       // what the mixing thread renders at a time
constexpr int bufferedFrames = 4096;  // how far the mixer may run ahead of the device
// How long a stop waits for the device to show that its last pull before the stop is over.
constexpr auto lastPullWait = std::chrono::milliseconds(500);

// Everything below `lock` is shared by the program's thread, the mixing thread and the device's thread, and is
// read or written only with `lock` held. One condition serves every wait: each change is broadcast.
struct SilentOutput {
  bool open;
  int samplesPerSecond;
  std::mutex lock;
  std::condition_variable changed;
  std::vector<short> buffer;  // bufferedFrames frames, used as a ring
  int firstFrame;             // the next frame the device takes
  int storedFrames;           // frames rendered and not yet taken
  bool feeding;               // a mixing thread runs: the device waits for it rather than play a gap
  bool stopping;              // the mixing thread must end
  bool closing;               // the device's thread must end
  bool playing;               // a feed has started since the output opened: the device pulls
  long long framesTaken;      // every frame the device has pulled since the output opened
  std::thread device;
  std::thread mixer;
  AudioRender render;
  void* source;
};

SilentOutput output;

// One pull: the frames the mixer has ready, silence for the rest; what is taken is dropped.
void PullFrames(std::unique_lock<std::mutex>& held) {
  output.changed.wait(held, [] {
    return !output.feeding || output.closing || output.storedFrames >= deviceFrames;
  });
  const int taken = std::min(deviceFrames, output.storedFrames);
  output.firstFrame = (output.firstFrame + taken) % bufferedFrames;
  output.storedFrames -= taken;
  output.framesTaken += deviceFrames;
  output.changed.notify_all();
}

// The device's thread: one pull every deviceFrames / samplesPerSecond seconds, on the clock, not after the
// previous pull, so that the pace holds however long a pull waited.
void RunDevice() {
  const auto period = std::chrono::nanoseconds(1000000000LL * deviceFrames / output.samplesPerSecond);
  std::unique_lock<std::mutex> held(output.lock);
  // Like a real device opened paused: nothing is taken before the first feed.
  output.changed.wait(held, [] { return output.playing || output.closing; });
  auto next = Clock::now();
  while (!output.closing) {
    next += period;
    if (output.changed.wait_until(held, next, [] { return output.closing; })) break;
    PullFrames(held);
  }
}

void StoreFrames(const short* frames, int count) {
  for (int i = 0; i < count; ++i) {
    const int to = (output.firstFrame + output.storedFrames + i) % bufferedFrames;
    output.buffer[size_t(2 * to)] = frames[2 * i];
    output.buffer[size_t(2 * to + 1)] = frames[2 * i + 1];
  }
  output.storedFrames += count;
}

void MixUntilStopped() {
  std::vector<short> frames(size_t(mixFrames) * audioChannels);
  for (;;) {
    // Rendering happens outside the lock so that the device never waits on the mixer's work.
    output.render(output.source, frames.data(), mixFrames);
    std::unique_lock<std::mutex> held(output.lock);
    output.changed.wait(held, [] { return output.stopping || bufferedFrames - output.storedFrames >= mixFrames; });
    if (output.stopping) return;
    StoreFrames(frames.data(), mixFrames);
    output.changed.notify_all();
  }
}

}  // namespace

int OpenAudioOut(int samplesPerSecond) {
  CloseAudioOut();
  if (samplesPerSecond <= 0) return 0;
  output.samplesPerSecond = samplesPerSecond;
  output.buffer.assign(size_t(bufferedFrames) * audioChannels, 0);
  output.firstFrame = output.storedFrames = 0;
  output.feeding = output.stopping = output.closing = output.playing = false;
  output.framesTaken = 0;
  try {
    output.device = std::thread(RunDevice);
  } catch (const std::system_error&) {
    return 0;
  }
  output.open = true;
  return 1;
}

int AudioOutIsOpen() { return output.open ? 1 : 0; }

int StartAudioFeed(AudioRender render, void* source) {
  if (!output.open || render == nullptr) return 0;
  StopAudioFeed();
  output.render = render;
  output.source = source;
  {
    std::lock_guard<std::mutex> held(output.lock);
    output.firstFrame = output.storedFrames = 0;
    output.feeding = true;
    output.stopping = false;
  }
  try {
    output.mixer = std::thread(MixUntilStopped);
  } catch (const std::system_error&) {
    std::lock_guard<std::mutex> held(output.lock);
    output.feeding = false;
    return 0;
  }
  std::lock_guard<std::mutex> held(output.lock);
  output.playing = true;
  output.changed.notify_all();
  return 1;
}

void StopAudioFeed() {
  if (!output.mixer.joinable()) return;
  long long takenAtStop = 0;
  {
    std::lock_guard<std::mutex> held(output.lock);
    output.stopping = true;
    output.feeding = false;
    output.storedFrames = 0;  // what was rendered and not yet taken is never played
    takenAtStop = output.framesTaken;
    output.changed.notify_all();
  }
  output.mixer.join();
  // As with a real device: once a pull that began after the stop is over, nothing from before it is on its way.
  std::unique_lock<std::mutex> held(output.lock);
  output.changed.wait_for(held, lastPullWait, [takenAtStop] { return output.framesTaken != takenAtStop; });
  output.stopping = false;
}

void CloseAudioOut() {
  if (!output.open) return;
  StopAudioFeed();
  {
    std::lock_guard<std::mutex> held(output.lock);
    output.closing = true;
    output.changed.notify_all();
  }
  output.device.join();
  output.buffer.clear();
  output.open = false;
}

long long AudioOutFramesTaken() {
  if (!output.open) return 0;
  std::lock_guard<std::mutex> held(output.lock);
  return output.framesTaken;
}

int WaitForAudioOutFrames(long long frames, int timeoutMilliseconds) {
  if (!output.open) return 0;
  std::unique_lock<std::mutex> held(output.lock);
  return output.changed.wait_for(held, std::chrono::milliseconds(timeoutMilliseconds),
                                 [frames] { return output.framesTaken >= frames; })
             ? 1
             : 0;
}
