// medley_plan.h -- the running order of the medley: each section's tune, key, instruments and groove.
#pragma once

#include "band.h"
#include "carols.h"
#include "drums.h"
#include "voicing.h"

#include <string>
#include <vector>

// What the second channel plays: a second voice under the tune, broken chords, or long counter-notes.
enum class Accompaniment { kHarmonyBelow, kArpeggio, kCounterLine };

struct MedleySection {
    Carol carol;
    int transpose = 0;          // semitones from the written G major
    int firstBar = 0;
    int barCount = 0;           // 0: to the end of the tune
    std::string lastBarMelody;  // replaces the last bar, to turn towards the next key
    std::string lastBarChords;
    int melodyInstrument = kGlockenspiel;
    int melodyOctave = 1;  // octaves above the written tune
    int melodyLevel = 52;
    Accompaniment accompaniment = Accompaniment::kHarmonyBelow;
    int harmonyInstrument = kMusicBox;
    int harmonyOctave = 0;      // for harmony below the tune
    std::vector<int> arpeggio;  // for broken chords: chord-tone index per step, -1 silent
    int arpeggioStep = 2;
    int harmonyLow = 55, harmonyHigh = 67;  // lowest arpeggio note; counter-line range
    int harmonyLevel = 34;
    BassStyle bass = BassStyle::kTwoBeat;
    int bassLevel = 34;
    Groove groove = Groove::kFullKit;
    bool fill = true;
    int drumLevel = 125;
    int patternRows = 64;  // how the section is cut into patterns
};

// The sections in playing order; the last leads back into the first when the song repeats.
std::vector<MedleySection> PlanMedley();
