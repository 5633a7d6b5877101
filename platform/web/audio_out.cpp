// The sound output in a page: Web Audio at the output's rate. The device side pulls, as on the desktop: an
// AudioWorklet asks for the next chunk as its queue runs low (a ScriptProcessor asks in its callback where there
// is no worklet), and each chunk is rendered here, on the page's one thread, by the running feed.
#include "platform/audio_out.h"

#include <vector>

#include "platform/web/page.h"

namespace {

bool outputOpen = false;
AudioRender feedRender = nullptr;
void* feedSource = nullptr;
std::vector<short> chunk;

}  // namespace

// Called by the page for each chunk the output takes (exported with the page's other calls, tools/web/targets.cmake):
// the feed's sound, or silence when no feed runs.
extern "C" short* WebAudioRender(int frameCount) {
  chunk.assign(size_t(frameCount) * 2, 0);
  if (feedRender != nullptr) feedRender(feedSource, chunk.data(), frameCount);
  return chunk.data();
}

int OpenAudioOut(int samplesPerSecond) {
  CloseAudioOut();
  if (samplesPerSecond <= 0 || !WebAudioOpen(samplesPerSecond)) return 0;
  outputOpen = true;
  return 1;
}

int AudioOutIsOpen() { return outputOpen ? 1 : 0; }

int StartAudioFeed(AudioRender render, void* source) {
  if (!outputOpen || render == nullptr) return 0;
  StopAudioFeed();
  feedRender = render;
  feedSource = source;
  if (!WebAudioStart()) {
    feedRender = nullptr;
    feedSource = nullptr;
    return 0;
  }
  return 1;
}

// The feed runs only inside the page's callbacks, on this same thread: once it is cleared, none runs any more.
void StopAudioFeed() {
  if (feedRender == nullptr) return;
  WebAudioStop();
  feedRender = nullptr;
  feedSource = nullptr;
}

void CloseAudioOut() {
  if (!outputOpen) return;
  StopAudioFeed();
  WebAudioClose();
  outputOpen = false;
}

long long AudioOutFramesTaken() { return outputOpen ? (long long)WebAudioFramesTaken() : 0; }

// The output pulls only while the page runs: the wait yields to it in steps until the count is reached.
int WaitForAudioOutFrames(long long frames, int timeoutMilliseconds) {
  const double end = WebPageNow() + timeoutMilliseconds;
  while (AudioOutFramesTaken() < frames) {
    if (WebPageNow() >= end) return 0;
    WebPageSleep(10);
  }
  return 1;
}
