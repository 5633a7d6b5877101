// The system's millisecond tick count and the calendar date, with a simulated clock that can stand in for both.
#pragma once
#include <cstdint>

// Milliseconds since the system started, truncated to 32 bits: it wraps about every 49.7 days.
uint32_t ReadTickCount();

struct CalendarDate {
  int year;
  int month;  // 1 to 12
  int day;    // 1 to 31
};
// Today's date in UTC.
CalendarDate ReadUtcDate();

// A monotonic clock in nanoseconds for spacing frames: finer than the tick count and never simulated, so that
// frames keep their real spacing whatever time the scene is told.
uint64_t ReadPreciseClock();
// The system's own tick count, never simulated: what ReadTickCount reads while no simulated tick is set.
uint32_t ReadSystemTickCount();
// Sleeps until the precise clock reads `moment`; returns at once when that moment has passed.
void SleepUntilPreciseClock(uint64_t moment);

// The clock the scene keeps its pace by, in nanoseconds: the precise clock, or while the simulated clock is set, the
// simulated tick count, so that a test can make a frame take as long as it likes.
uint64_t ReadSceneClock();
// Sleeps until the scene's clock reads `moment`; a simulated clock moves only when told, so then it returns at once.
void SleepUntilSceneClock(uint64_t moment);

// The simulated clock: once set, ReadTickCount and ReadUtcDate return these values until UseSystemClock.
// Tests run the program on it, and the recorder draws every frame at an exact tick with it.
void SetSimulatedTickCount(uint32_t tick);
void AdvanceSimulatedTickCount(uint32_t milliseconds);
void SetSimulatedDate(CalendarDate date);
void UseSystemClock();

// The names the tests know the simulated clock by.
inline void SetTestTickCount(uint32_t tick) { SetSimulatedTickCount(tick); }
inline void AdvanceTestTickCount(uint32_t milliseconds) { AdvanceSimulatedTickCount(milliseconds); }
inline void SetTestDate(CalendarDate date) { SetSimulatedDate(date); }
