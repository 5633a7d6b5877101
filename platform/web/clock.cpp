// The page's clocks: the tick count and the precise clock from the browser's performance clock, and a sleep that
// yields to the browser. A page opened by the tests with a test clock reads instead a tick count that moves only
// with the frames shown, 1000/60 ms a frame, so that frame n of the scene is drawn at a known tick.
#include <emscripten.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/web/page.h"
#include "platform/web/test_clock.h"

namespace {

EM_JS(int, TestClockOn, (), { return Module["testClock"] ? 1 : 0; });
EM_JS(double, TestClockBase, (), { return Module["testClock"].startTick >>> 0; });

// Asked once: the test clock is chosen before the program starts, and static initialisers read the tick count.
bool UsesTestClock() {
  static const bool on = TestClockOn() != 0;
  return on;
}

long long testFramesShown = 0;

}  // namespace

void CountTestClockFrame() { ++testFramesShown; }
long long TestClockFrames() { return testFramesShown; }
bool TestClockActive() { return UsesTestClock(); }

uint32_t ReadSystemTickCount() {
  if (UsesTestClock())
    return uint32_t(uint64_t(TestClockBase()) + uint64_t(testFramesShown) * 1000u / 60u);
  return uint32_t(uint64_t(std::floor(WebPageNow())));
}

uint64_t ReadPreciseClock() { return uint64_t(WebPageNow() * 1e6); }

// The next animation frame is the moment the browser shows what is drawn: a wait for a later moment ends there.
void SleepUntilPreciseClock(uint64_t moment) {
  if (ReadPreciseClock() < moment) WebPageWaitForFrame();
}
