// The system's millisecond tick count and the calendar date, with a simulated clock that can stand in for both.
#include "platform/clock.h"

#include <ctime>

#include "platform/system.h"

namespace {

// Ticks and date are simulated separately, each switched on by its own setter. UseSystemClock
// switches both off.
bool simulatedTicks = false;
uint32_t simulatedTick = 0;
bool simulatedDate = false;
CalendarDate simulatedCalendarDate{};

}  // namespace

uint32_t ReadTickCount() {
  return simulatedTicks ? simulatedTick : ReadSystemTickCount();
}

uint64_t ReadSceneClock() {
  constexpr uint64_t nanosecondsPerMillisecond = 1000000u;
  // A simulated tick of 1500 reads as 1,500,000,000 nanoseconds.
  return simulatedTicks ? uint64_t(simulatedTick) * nanosecondsPerMillisecond : ReadPreciseClock();
}

void SleepUntilSceneClock(uint64_t moment) {
  // A simulated clock moves only when advanced, so waiting on it would never end.
  if (!simulatedTicks) SleepUntilPreciseClock(moment);
}

CalendarDate ReadUtcDate() {
  if (simulatedDate) return simulatedCalendarDate;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // If the UTC conversion fails, the epoch day is returned.
  if (!ReadUtcTime(now, &utc)) return CalendarDate{1970, 1, 1};
  return CalendarDate{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

void SetSimulatedTickCount(uint32_t tick) {
  simulatedTicks = true;
  simulatedTick = tick;
}

// Unsigned addition wraps like the system count: 4294967000 plus 500 gives 204.
void AdvanceSimulatedTickCount(uint32_t milliseconds) { simulatedTick += milliseconds; }

void SetSimulatedDate(CalendarDate date) {
  simulatedDate = true;
  simulatedCalendarDate = date;
}

void UseSystemClock() {
  simulatedTicks = false;
  simulatedDate = false;
}
