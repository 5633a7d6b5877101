// The clock the tests switch on (Module.testClock): the page's clocks then count the scene's frames, 1000/60 ms
// each, from a tick the tests chose, on a date they chose, and the frames they ask for are read back to them.
#pragma once
#include <cstdint>

#include "platform/window_system.h"

// 1 when the page was opened with a test clock.
bool TestClockActive();
// The test clock's tick count when the page started.
uint64_t TestClockBaseTick();
// The frames shown so far.
long long TestClockFrames();
// The test clock's date, where it names one, stands for today's.
void ApplyTestClockDate();
// A frame of `surface` is about to be shown: the tests get it if they asked for it, and the test clock moves on to
// the next frame's tick. Nothing without a test clock.
void NoteFrameShown(PlatformWindow* surface);
