// drums.h -- percussion grooves for the single percussion channel.
#pragma once

#include "performance.h"

#include <vector>

enum class Groove {
    kIntro,      // sleigh bells swelling, a brush pick-up at the end
    kSleigh,     // sleigh bells on the eighths, soft kick on one and three
    kFullKit,    // kick, brush snare on two and four, sleigh bells between
    kWaltz,      // kick on one, sleigh bells on two and three
    kWaltzSoft,  // sleigh bells only, in three
};

// `bars` bars of a groove from startRow; with fillLastBar the last bar turns into a snare fill.
// levelPercent scales every hit.
std::vector<PlayedNote> PlayGroove(Groove groove, int startRow, int bars, int rowsPerBar, bool fillLastBar, int levelPercent);
