// Test support: the scene's process-wide variables put back to their values at process start.
#pragma once

// Every variable the scene keeps for the whole process (the panorama's angle, the greeting sequence, the flakes and
// sparkles, the frame-rate counter, the flags of the overlay and the music) as a fresh process has it, so that a
// test run after others in one process starts where it would start alone.
void ResetSceneGlobals();
