// Test modules written here from the public layouts: a short looping XM song and a module of another format.
#pragma once
#include <vector>

using Bytes = std::vector<unsigned char>;

// An XM 1.04 module of two 4-row orders with restart position 1, a looped square-wave instrument and a
// note on every row, so that its song ends after 8 rows (0.48 s) and every stretch of it is sound.
Bytes ShortLoopingXm();
// A 4-channel ProTracker ("M.K.") module: a format the player library reads, but not an XM module.
Bytes ProTrackerModule();
