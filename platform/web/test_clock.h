// The page's tick count: it starts with the scene; the clock the tests switch on instead (Module.testClock)
// counts the scene's frames.
#pragma once

// The scene's surface is made: the page's tick count, held until now, starts running (once).
void StartSceneClock();

// 1 when the page was opened with a test clock.
bool TestClockActive();
// One more frame was shown: the test clock's tick count moves on to the next frame's.
void CountTestClockFrame();
long long TestClockFrames();
