// The system's clocks on POSIX systems: the tick count, the precise clock frames are spaced by, and a sleep until
// a moment on it.
#include <cerrno>
#include <ctime>

#include "platform/clock.h"

uint32_t ReadSystemTickCount() {
  // CLOCK_MONOTONIC counts from boot on Linux, like the tick count the demo was written for.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

uint64_t ReadPreciseClock() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

void SleepUntilPreciseClock(uint64_t moment) {
  // An absolute moment: a sleep that starts late still ends on time, and a signal does not lengthen it.
  const timespec until{time_t(moment / 1000000000u), long(moment % 1000000000u)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}
