// score.h -- notes and chords on a timeline of tracker rows, and the small text notation they are written in.
#pragma once

#include <string>
#include <vector>

constexpr int kRest = -1;

// A note of one voice. Pitches are MIDI numbers (60 = middle C); rows are tracker rows.
struct ScoreNote {
    int row = 0;
    int pitch = kRest;
    int rows = 0;
};

// A chord held from `row` for `rows` rows: its root and its tones as pitch classes (0 = C).
struct ChordSpan {
    int row = 0;
    int rows = 0;
    int root = 0;
    std::vector<int> tones;
};

// Parses a line such as "D4/4 B4/4 A4/4 G4/4 | D4/12 r/4": pitch with octave (sharp '#', flat 'b')
// or 'r' for a rest, then its length in rows. Bars are separated by '|' and each must last
// rowsPerBar rows (rowsPerBar 0 skips the check, for pick-ups). Notes are placed from startRow on.
std::vector<ScoreNote> ParseNotes(const std::string& text, int rowsPerBar, int startRow);

// Parses chords written like "G/16 | C/8 D7/8": root, then "", "m", "7", "m7" or "dim", then rows.
std::vector<ChordSpan> ParseChords(const std::string& text, int rowsPerBar, int startRow);

int CountRows(const std::vector<ScoreNote>& notes);
int CountRows(const std::vector<ChordSpan>& chords);

// The chord sounding at `row`; the last one when row is past the end.
const ChordSpan& FindChordAt(const std::vector<ChordSpan>& chords, int row);
