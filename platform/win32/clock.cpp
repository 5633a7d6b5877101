// The system's clocks on Windows: the tick count, the precise clock frames are spaced by, and a sleep until a
// moment on it.
#include "platform/clock.h"

#include "platform/windows_names.h"

#include <mmsystem.h>  // timeBeginPeriod, which the lean <windows.h> leaves out

namespace {

constexpr uint64_t nanosecondsPerSecond = 1000000000u;
constexpr uint64_t nanosecondsPerMillisecond = 1000000u;

uint64_t CounterFrequency() {
  static const uint64_t frequency = [] {
    LARGE_INTEGER perSecond{};
    QueryPerformanceFrequency(&perSecond);  // never fails on Windows XP and later
    return uint64_t(perSecond.QuadPart);
  }();
  return frequency;
}

}  // namespace

uint32_t ReadSystemTickCount() { return GetTickCount(); }

uint64_t ReadPreciseClock() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  const uint64_t counts = uint64_t(now.QuadPart), frequency = CounterFrequency();
  // Whole seconds and the rest apart, so that the product never overflows however long the system has run.
  return counts / frequency * nanosecondsPerSecond + counts % frequency * nanosecondsPerSecond / frequency;
}

void SleepUntilPreciseClock(uint64_t moment) {
  // Sleeps last whole periods of the system timer, 15.6 ms unless asked for finer; the millisecond period is
  // asked for once, for the rest of the process (the system drops it when the process ends).
  static const bool fineTimer = timeBeginPeriod(1) == TIMERR_NOERROR;
  (void)fineTimer;
  for (uint64_t now = ReadPreciseClock(); now < moment; now = ReadPreciseClock()) {
    // Rounded up: a sleep that ends a little late is made up by the frame pacing, a spin would cost a core.
    Sleep(DWORD((moment - now + nanosecondsPerMillisecond - 1) / nanosecondsPerMillisecond));
  }
}
