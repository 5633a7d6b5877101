// carols.h -- the traditional tunes of the medley, as melody and chords, all written in G major.
#pragma once

#include <string>

struct Carol {
    std::string name;
    int rowsPerBar = 16;  // a quarter note is four rows
    std::string pickup;   // notes before the first bar, sounding at the end of whatever precedes
    std::string melody;
    std::string chords;
};

Carol TranscribeJingleBellsVerse();
Carol TranscribeJingleBellsChorus();
Carol TranscribeDeckTheHalls();
Carol TranscribeOChristmasTree();
Carol TranscribeWeWishYouAMerryChristmas();
