// voicing.cpp -- simple voice-leading rules that turn chords into harmony, counter-lines, arpeggios and bass.
#include "voicing.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// PlaceBassRoot maps every root into 40..51.
constexpr int kBassLowest = 40;  // E2: bass roots sit from here up to the D# above

// 0..11 for any interval or pitch, negative ones included.
int PitchClassOf(int pitch) { return ((pitch % 12) + 12) % 12; }

// A match needs chord.tones to hold pitch classes 0..11, because only the pitch is reduced here.
bool IsInChord(const ChordSpan& chord, int pitch) {
    return std::find(chord.tones.begin(), chord.tones.end(), PitchClassOf(pitch)) != chord.tones.end();
}

bool IsInMajorScale(int keyRoot, int pitch) {
    static const int steps[7] = {0, 2, 4, 5, 7, 9, 11};
    // The pitch is taken relative to the key. For example, key root 7 and pitch 66 give
    // PitchClassOf(59) = 11, a scale step.
    const int degree = PitchClassOf(pitch - keyRoot);
    return std::find(std::begin(steps), std::end(steps), degree) != std::end(steps);
}

// Chord tones stacked upward from the lowest root at or above lowPitch: root, third, fifth (seventh), octave...
std::vector<int> StackChord(const ChordSpan& chord, int lowPitch, int count) {
    // This is the lowest pitch at or above lowPitch with the root's class. With lowPitch 55 and
    // root 60, PitchClassOf(5) = 5 gives 60; a root of class 7 gives 55 itself.
    const int root = lowPitch + PitchClassOf(chord.root - lowPitch);
    std::vector<int> stack;
    // Each pass adds every tone one octave higher, in the order chord.tones lists them, and resize
    // drops the surplus from the last pass.
    for (int octave = 0; static_cast<int>(stack.size()) < count; octave += 12)
        for (int tone : chord.tones) stack.push_back(root + octave + PitchClassOf(tone - chord.root));
    stack.resize(count);
    return stack;
}

// For example, a root of class 9 gives 40 + PitchClassOf(-31) = 40 + 5 = 45, and a root of class 4
// gives 40.
int PlaceBassRoot(const ChordSpan& chord) { return kBassLowest + PitchClassOf(chord.root - kBassLowest); }

// The melody pitch sounding at `row`, or kRest.
int FindMelodyPitchAt(const std::vector<ScoreNote>& melody, int row) {
    // The first note covering the row wins.
    for (const ScoreNote& note : melody)
        if (row >= note.row && row < note.row + note.rows) return note.pitch;
    return kRest;
}

// Chord spans cut at bar lines, so long chords are restated once a bar.
std::vector<ChordSpan> SplitAtBars(const std::vector<ChordSpan>& chords, int rowsPerBar) {
    std::vector<ChordSpan> pieces;
    // Bars are counted from the first chord's row, not from row 0.
    const int origin = chords.empty() ? 0 : chords.front().row;
    for (const ChordSpan& chord : chords) {
        int row = chord.row;
        const int end = chord.row + chord.rows;
        while (row < end) {
            // For example, with origin 4 and rowsPerBar 16, a chord at row 10 lasting 20 rows
            // yields pieces 10..20 and 20..30, because the first barEnd is 4 + (6 / 16 + 1) * 16 =
            // 20.
            const int barEnd = origin + ((row - origin) / rowsPerBar + 1) * rowsPerBar;
            ChordSpan piece = chord;
            piece.row = row;
            piece.rows = std::min(end, barEnd) - row;
            pieces.push_back(piece);
            row += piece.rows;
        }
    }
    return pieces;
}

}  // namespace

std::vector<ScoreNote> HarmoniseBelow(const std::vector<ScoreNote>& melody, const std::vector<ChordSpan>& chords, int keyRoot,
                                    int minimumRows) {
    std::vector<ScoreNote> harmony;
    for (const ScoreNote& note : melody) {
        // Rests are copied through, so a short note after a rest lengthens the rest.
        if (note.pitch == kRest) {
            harmony.push_back(note);
            continue;
        }
        // A short note folds into the previous harmony entry. Only a short first note gets its own
        // harmony, because there is nothing yet to extend.
        if (note.rows < minimumRows && !harmony.empty()) {
            harmony.back().rows += note.rows;
            continue;
        }
        const ChordSpan& chord = FindChordAt(chords, note.row);
        int chosen = kRest;
        // The intervals are tried in the listed order, and the first chord tone found wins. For
        // example, with chord tones 0, 4, 7 and melody 64, 61 fails and 60 is chosen.
        if (IsInChord(chord, note.pitch)) {
            // Thirds first, then sixths, then fourths and fifths.
            for (int interval : {3, 4, 8, 9, 5, 7})
                if (chosen == kRest && IsInChord(chord, note.pitch - interval)) chosen = note.pitch - interval;
        }
        // Reached for passing notes, or when no chord tone lies in range. The minor third is tried
        // before the major one; if neither is in the key, the minor third is used anyway. For
        // example, in C with melody 65, 62 is chosen.
        if (chosen == kRest) {
            for (int interval : {3, 4})
                if (IsInMajorScale(keyRoot, note.pitch - interval) && chosen == kRest) chosen = note.pitch - interval;
            if (chosen == kRest) chosen = note.pitch - 3;
        }
        harmony.push_back({note.row, chosen, note.rows});
    }
    return harmony;
}

std::vector<ScoreNote> ArpeggiateChords(const std::vector<ChordSpan>& chords, const std::vector<int>& pattern, int stepRows,
                                    int lowPitch, int rowsPerBar) {
    std::vector<ScoreNote> line;
    if (chords.empty()) return line;
    const int start = chords.front().row;
    const int end = chords.back().row + chords.back().rows;
    // The step count restarts at each bar, measured from the first chord's row, and the pattern
    // index then wraps. For example, rowsPerBar 12 and stepRows 2 give 6 steps, so a 4-entry
    // pattern plays 0,1,2,3,0,1 and then starts over.
    const int stepsPerBar = rowsPerBar / stepRows;
    for (int row = start; row < end; row += stepRows) {
        const int step = ((row - start) / stepRows) % stepsPerBar;
        const int index = pattern[step % pattern.size()];
        if (index < 0) {
            line.push_back({row, kRest, stepRows});
            continue;
        }
        // Stacking index + 1 tones guarantees that stack[index] exists. Index 3 on a triad gives
        // the root an octave up.
        const std::vector<int> stack = StackChord(FindChordAt(chords, row), lowPitch, index + 1);
        line.push_back({row, stack[index], stepRows});
    }
    return line;
}

std::vector<ScoreNote> WriteCounterLine(const std::vector<ChordSpan>& chords, const std::vector<ScoreNote>& melody, int lowPitch,
                                   int highPitch, int rowsPerBar) {
    std::vector<ScoreNote> line;
    // The first choice is measured from the middle of the range.
    int previous = (lowPitch + highPitch) / 2;
    for (const ChordSpan& piece : SplitAtBars(chords, rowsPerBar)) {
        const int melodyPitch = FindMelodyPitchAt(melody, piece.row);
        int best = kRest, bestCost = 1 << 20;
        for (int pitch = lowPitch; pitch <= highPitch; ++pitch) {
            if (!IsInChord(piece, pitch)) continue;
            const int degree = PitchClassOf(pitch - piece.root);
            // For example, with previous 60, tones 0, 4, 7, melody 67 and range 55..72: 55 costs
            // 12, 60 costs 7, 64 costs 8, 67 costs 36 and 72 costs 34, so 60 is chosen. Because
            // the comparison is strict, a tie keeps the lower pitch.
            int cost = 2 * std::abs(pitch - previous);
            if (pitch == previous) cost += 3;                                            // keep the line moving
            if (melodyPitch != kRest && std::abs(pitch - melodyPitch) < 3) cost += 20;  // no seconds or unisons against the tune
            if (melodyPitch != kRest && pitch > melodyPitch) cost += 6;                  // stay under the tune
            if (degree == 0) cost += 4;                                                  // roots belong to the bass
            if (degree == 7) cost += 2;
            if (degree == 10) cost -= 2;                                                 // a seventh wants to resolve: let it
            if (cost < bestCost) {
                bestCost = cost;
                best = pitch;
            }
        }
        if (best == kRest) throw std::runtime_error("no chord tone in the counter-line range");
        line.push_back({piece.row, best, piece.rows});
        previous = best;
    }
    return line;
}

std::vector<ScoreNote> WriteBassLine(const std::vector<ChordSpan>& chords, BassStyle style, int rowsPerBar, int keyRoot) {
    std::vector<ScoreNote> line;
    if (chords.empty()) return line;
    const int start = chords.front().row;
    const int end = chords.back().row + chords.back().rows;
    const int beat = 4;
    // Each bar gets one note of `beat` rows at its first row. While the same root continues, root
    // and fifth alternate, so three bars of C play C, G, C.
    if (style == BassStyle::kWaltz) {
        bool fifth = false;
        int lastRoot = -1;
        for (int row = start; row < end; row += rowsPerBar) {
            const ChordSpan& chord = FindChordAt(chords, row);
            fifth = chord.root == lastRoot ? !fifth : false;
            lastRoot = chord.root;
            const int root = PlaceBassRoot(chord);
            line.push_back({row, fifth ? root + 7 : root, beat});
            // A chord arriving inside the bar gets its own root.
            for (const ChordSpan& other : chords)
                if (other.row > row && other.row < row + rowsPerBar) {
                    line.push_back({other.row, PlaceBassRoot(other), beat});
                    lastRoot = other.root;
                    fifth = false;
                }
        }
        return line;
    }
    // Two-beat steps every 8 rows; the pedal and walking styles step every 4 rows.
    const int stepRows = style == BassStyle::kTwoBeat ? 2 * beat : beat;
    for (int row = start; row < end; row += stepRows) {
        const ChordSpan& chord = FindChordAt(chords, row);
        const int root = PlaceBassRoot(chord);
        // Counting steps from the chord's start makes each shape restart at every chord change.
        const int positionInChord = (row - chord.row) / stepRows;
        // True on the chord's last step, unless it is also the song's last step.
        const bool lastBeforeChange = row + stepRows >= chord.row + chord.rows && row + stepRows < end;
        int pitch = root;
        if (style == BassStyle::kPedal) {
            static const int shape[4] = {0, 12, 7, 12};
            pitch = root + shape[positionInChord % 4];
        } else if (style == BassStyle::kTwoBeat) {
            pitch = positionInChord % 2 == 0 ? root : root + 7;
        } else {
            static const int shape[4] = {0, 7, 12, 7};
            pitch = root + shape[positionInChord % 4];
            const ChordSpan& nextChord = FindChordAt(chords, row + stepRows);
            if (lastBeforeChange && positionInChord > 0 && nextChord.root != chord.root) {
                // Step into the next root from the nearest scale tone beside it.
                const int next = PlaceBassRoot(nextChord);
                int best = pitch;
                // Only scale tones within two semitones of the next root that are not in the next
                // chord qualify. The first such candidate is always taken, and later ones replace
                // it only if they are strictly closer to the current pitch. If none qualifies, the
                // shape pitch stays.
                for (int step : {-1, 1, -2, 2}) {
                    const int candidate = next + step;
                    if (IsInMajorScale(keyRoot, candidate) && !IsInChord(nextChord, candidate) &&
                        (best == pitch || std::abs(candidate - pitch) < std::abs(best - pitch)))
                        best = candidate;
                }
                pitch = best;
            }
        }
        line.push_back({row, pitch, stepRows});
    }
    return line;
}
