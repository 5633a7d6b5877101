// voicing.h -- derives the accompanying voices (harmony, counter-line, arpeggios, bass) from melody and chords.
#pragma once

#include "score.h"

#include <vector>

// A second voice under the melody: for each melody note the nearest chord tone a third to a sixth
// below it (a diatonic third below for passing notes). Notes shorter than minimumRows do not get
// their own harmony note; the previous one is held instead.
std::vector<ScoreNote> HarmoniseBelow(const std::vector<ScoreNote>& melody, const std::vector<ChordSpan>& chords, int keyRoot,
                                    int minimumRows);

// Broken chords: every stepRows rows one chord tone, chosen by pattern[step within bar] from the
// chord's tones stacked upward from its root's lowest place at or above lowPitch (0 root, 1 third,
// 2 fifth, then seventh if any, octave, ...). A pattern entry of -1 leaves that step silent.
std::vector<ScoreNote> ArpeggiateChords(const std::vector<ChordSpan>& chords, const std::vector<int>& pattern, int stepRows,
                                    int lowPitch, int rowsPerBar);

// Long notes, one per chord and bar, moving as little as possible between chord tones within
// [lowPitch, highPitch] and keeping clear of the melody note sounding at the same time.
std::vector<ScoreNote> WriteCounterLine(const std::vector<ChordSpan>& chords, const std::vector<ScoreNote>& melody, int lowPitch,
                                   int highPitch, int rowsPerBar);

enum class BassStyle {
    kPedal,    // root, octave and fifth in quarters, for the introduction
    kTwoBeat,  // root and fifth on the strong beats
    kWalking,  // quarters, stepping into each new root from a scale tone beside it
    kWaltz,    // one note a bar, root and fifth in turn
};

// keyRoot (pitch class of the major key) picks the scale tones the walking bass steps through.
std::vector<ScoreNote> WriteBassLine(const std::vector<ChordSpan>& chords, BassStyle style, int rowsPerBar, int keyRoot);
