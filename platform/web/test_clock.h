// The clock the tests switch on in the page (Module.testClock): it counts the scene's frames.
#pragma once

// 1 when the page was opened with a test clock.
bool TestClockActive();
// One more frame was shown: the test clock's tick count moves on to the next frame's.
void CountTestClockFrame();
long long TestClockFrames();
