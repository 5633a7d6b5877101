// band.h -- the module's instruments: numbers used by the score and the finished XM instruments.
#pragma once

#include "xm_module.h"

#include <vector>

// XM instrument numbers (1-based, as the pattern cells carry them).
enum BandInstrument {
    kGlockenspiel = 1,
    kMusicBox,
    kSoftLead,
    kWarmPad,
    kPluckedBass,
    kSleighBells,
    kKickDrum,
    kBrushSnare,
    kBandInstrumentCount = kBrushSnare,
};

// Instruments that hold their note until released; the others ring out by themselves.
bool HoldsUntilReleased(int instrument);

std::vector<XmInstrument> MakeBand();
