// The page's clocks: the tick count and the precise clock from the browser's performance clock, and a sleep that
// yields to the browser. The tick count starts with the scene (NoteSceneSurfaceMade). A page opened by the tests with a
// test clock reads instead clocks that move only with the frames shown, 1000/60 ms a frame, so that frame n of the
// scene is drawn at a known tick.
#include <cmath>

#include "platform/clock.h"
#include "platform/scene_rate.h"
#include "platform/web/clock_internal.h"
#include "platform/web/page.h"
#include "platform/web/test_clock.h"

namespace {

double sceneClockStart = -1;  // the page's time when the scene's surface was made; -1 before it is

}  // namespace

// The program measures its opening delay from its own start, the launcher's time included. A page may start
// sound only after the click on Run, so here the tick count holds still, at the page's time when it was first read
// (as the program started), until the scene's surface is made: the three black seconds then follow Run and cover
// the sound's start.
void NoteSceneSurfaceMade() {
  if (sceneClockStart < 0) sceneClockStart = WebPageNow();
  ApplyTestClockDate();
}

uint32_t ReadSystemTickCount() {
  if (TestClockActive()) return WalkFrameTick(uint32_t(TestClockBaseTick()), uint64_t(TestClockFrames()));
  static const double heldTick = std::floor(WebPageNow());
  if (sceneClockStart < 0) return uint32_t(uint64_t(heldTick));
  return uint32_t(uint64_t(heldTick + std::floor(WebPageNow() - sceneClockStart)));
}

// On the test clock the precise clock too moves on only with the frames shown, a 60th of a second each, so that the
// scene takes one step a frame and its frame n is the recorder's frame n.
uint64_t ReadPreciseClock() {
  if (TestClockActive()) return WalkFrameMoment(uint64_t(TestClockFrames()));
  return uint64_t(WebPageNow() * 1e6);
}

// The next animation frame is the moment the browser shows what is drawn: a wait for a later moment ends there.
void SleepUntilPreciseClock(uint64_t moment) {
  if (ReadPreciseClock() < moment) WebPageWaitForFrame();
}
