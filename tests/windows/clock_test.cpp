// The clocks on Windows: the tick count is GetTickCount, the precise clock keeps pace with it, and a sleep until
// a moment ends at that moment, not a timer period later.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/clock.h"
#include "platform/windows_names.h"

namespace {

constexpr uint64_t nanosecondsPerMillisecond = 1000000u;

TEST(WindowsClock, TheTickCountIsTheSystemsAndTheDateIsUtc) {
  UseSystemClock();
  const DWORD before = GetTickCount();
  const uint32_t read = ReadTickCount();
  const DWORD after = GetTickCount();
  EXPECT_LE(uint32_t(read - before), uint32_t(after - before));
  SYSTEMTIME now{};
  GetSystemTime(&now);
  const CalendarDate date = ReadUtcDate();
  // Read at midnight the two may straddle it: then the later reading is the next day's.
  SYSTEMTIME again{};
  GetSystemTime(&again);
  const bool sameDay = now.wDay == again.wDay;
  if (sameDay) {
    EXPECT_EQ(date.year, now.wYear);
    EXPECT_EQ(date.month, now.wMonth);
    EXPECT_EQ(date.day, now.wDay);
  }
}

TEST(WindowsClock, TheSimulatedTickWrapsLikeTheSystemsThirtyTwoBits) {
  SetSimulatedTickCount(0xFFFFFFF0u);
  AdvanceSimulatedTickCount(0x20);
  EXPECT_EQ(ReadTickCount(), 0x10u);
  UseSystemClock();
}

// Sleeps to moments 1 to 20 ms ahead: each ends at its moment and within 3 ms of it (the system timer's own
// period is 15.6 ms, which a sleep in whole periods would show at once).
TEST(WindowsClock, ASleepEndsAtItsMomentNotATimerPeriodLater) {
  int late = 0;
  for (int milliseconds = 1; milliseconds <= 20; ++milliseconds) {
    const uint64_t moment = ReadPreciseClock() + uint64_t(milliseconds) * nanosecondsPerMillisecond;
    SleepUntilPreciseClock(moment);
    const uint64_t woke = ReadPreciseClock();
    ASSERT_GE(woke, moment) << milliseconds << " ms";
    if (woke - moment > 3 * nanosecondsPerMillisecond) ++late;
  }
  // A loaded machine may preempt one or two sleeps; a coarse timer makes most of them late.
  EXPECT_LE(late, 2);
  const uint64_t past = ReadPreciseClock();
  SleepUntilPreciseClock(past - nanosecondsPerMillisecond);  // a moment gone: returns at once
  EXPECT_LT(ReadPreciseClock() - past, 2 * nanosecondsPerMillisecond);
}

TEST(WindowsClock, ThePreciseClockKeepsPaceWithTheTickCount) {
  const DWORD startTick = GetTickCount();
  const uint64_t start = ReadPreciseClock();
  SleepUntilPreciseClock(start + 300 * nanosecondsPerMillisecond);
  const uint64_t elapsed = ReadPreciseClock() - start;
  const DWORD ticks = GetTickCount() - startTick;
  // The tick count moves in steps of up to 16 ms.
  EXPECT_NEAR(double(elapsed) / double(nanosecondsPerMillisecond), double(ticks), 33.0);
}

}  // namespace
