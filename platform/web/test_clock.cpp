// The clock the tests switch on (Module.testClock): frames counted as they are shown, the date the tests chose, and
// the frames they ask for read back as they are drawn, as a WebGL canvas keeps nothing after it is shown.
#include "platform/web/test_clock.h"

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/web/page.h"
#include "platform/web/window_internal.h"

namespace {

long long testFramesShown = 0;

}  // namespace

// Asked once: the test clock is chosen before the program starts, and static initialisers read the tick count.
bool TestClockActive() {
  static const bool on = WebPageTestClockOn() != 0;
  return on;
}

uint64_t TestClockBaseTick() { return uint64_t(WebPageTestClockBase()); }

long long TestClockFrames() { return testFramesShown; }

void ApplyTestClockDate() {
  if (TestClockActive() && WebPageTestDate(0) > 0)
    SetSimulatedDate(CalendarDate{WebPageTestDate(0), WebPageTestDate(1), WebPageTestDate(2)});
}

void NoteFrameShown(PlatformWindow* surface) {
  if (!TestClockActive()) return;
  const long long frame = testFramesShown++;
  if (!WebPageTestFrameWanted(double(frame))) return;
  int width = 0, height = 0;
  ReadClientSize(surface, &width, &height);
  // WebGL reads RGBA only; the tests compare RGB, as the recorder writes it.
  std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
  for (size_t i = 0; i < size_t(width) * size_t(height); ++i) std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
  WebPageHandTestFrame(double(frame), rgb.data(), width, height);
}
