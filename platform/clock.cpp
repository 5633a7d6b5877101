// The system's millisecond tick count and the calendar date, with a clock that tests set by hand.
#include "platform/clock.h"

#include <ctime>

namespace {

bool testTicks = false;
uint32_t testTick = 0;
bool testDate = false;
CalendarDate testCalendarDate{};

}  // namespace

uint32_t ReadTickCount() {
  if (testTicks) return testTick;
  // CLOCK_MONOTONIC counts from boot on Linux, like the tick count the demo was written for.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

CalendarDate ReadUtcDate() {
  if (testDate) return testCalendarDate;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return CalendarDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

void SetTestTickCount(uint32_t tick) {
  testTicks = true;
  testTick = tick;
}

void AdvanceTestTickCount(uint32_t milliseconds) { testTick += milliseconds; }

void SetTestDate(CalendarDate date) {
  testDate = true;
  testCalendarDate = date;
}

void UseSystemClock() {
  testTicks = false;
  testDate = false;
}
