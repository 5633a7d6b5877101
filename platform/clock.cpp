// The system's millisecond tick count and the calendar date, with a simulated clock that can stand in for both.
#include "platform/clock.h"

#include <ctime>

namespace {

bool simulatedTicks = false;
uint32_t simulatedTick = 0;
bool simulatedDate = false;
CalendarDate simulatedCalendarDate{};

}  // namespace

uint32_t ReadTickCount() {
  if (simulatedTicks) return simulatedTick;
  // CLOCK_MONOTONIC counts from boot on Linux, like the tick count the demo was written for.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

CalendarDate ReadUtcDate() {
  if (simulatedDate) return simulatedCalendarDate;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return CalendarDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

void SetSimulatedTickCount(uint32_t tick) {
  simulatedTicks = true;
  simulatedTick = tick;
}

void AdvanceSimulatedTickCount(uint32_t milliseconds) { simulatedTick += milliseconds; }

void SetSimulatedDate(CalendarDate date) {
  simulatedDate = true;
  simulatedCalendarDate = date;
}

void UseSystemClock() {
  simulatedTicks = false;
  simulatedDate = false;
}
