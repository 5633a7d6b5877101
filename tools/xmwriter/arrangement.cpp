// arrangement.cpp -- lays the carols end to end and gives each its instruments, accompaniment and groove.
#include "arrangement.h"

#include "band.h"
#include "medley_plan.h"
#include "score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kWrittenKeyRoot = 7;  // the carols are written in G major

// Words are split on whitespace, and "|" ends a bar: "a b | c |" gives {"a b", "c"}, while "a | |
// b" gives an empty middle bar.
std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> bars;
    std::string bar;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word == "|") {
            bars.push_back(bar);
            bar.clear();
        } else {
            bar += (bar.empty() ? "" : " ") + word;
        }
    }
    if (!bar.empty()) bars.push_back(bar);
    return bars;
}

std::string SelectBars(const std::string& text, int first, int count, const std::string& lastBar) {
    std::vector<std::string> bars = SplitBars(text);
    // A count of 0 means up to the carol's end: with 8 bars and first = 2, bars 2..7 are taken.
    if (count == 0) count = static_cast<int>(bars.size()) - first;
    if (first + count > static_cast<int>(bars.size())) throw std::runtime_error("section runs past the carol's end");
    bars = std::vector<std::string>(bars.begin() + first, bars.begin() + first + count);
    // lastBar replaces the text of the final selected bar, for a section that needs its own
    // ending.
    if (!lastBar.empty()) bars.back() = lastBar;
    std::string joined;
    for (const std::string& bar : bars) joined += (joined.empty() ? "" : " | ") + bar;
    return joined;
}

void Transpose(std::vector<ScoreNote>& notes, int semitones) {
    for (ScoreNote& note : notes)
        if (note.pitch != kRest) note.pitch += semitones;
}

void Transpose(std::vector<ChordSpan>& chords, int semitones) {
    for (ChordSpan& chord : chords) {
        // Pitch classes wrap mod 12; the +12 keeps them non-negative for shifts down to -12, so
        // root 7 with -2 gives 5.
        chord.root = (chord.root + semitones + 12) % 12;
        for (int& tone : chord.tones) tone = (tone + semitones + 12) % 12;
    }
}

// Louder on the downbeat, a little less on other beats, least between beats.
int AccentVolume(int level, int rowInBar) {
    const int percent = rowInBar == 0 ? 100 : rowInBar % 4 == 0 ? 90 : 82;
    // Level 64 on row 4 gives 64 * 90 / 100 = 57; the clamp keeps results inside the 0..64 volume
    // range.
    return std::clamp(level * percent / 100, 0, 64);
}

void Play(std::vector<PlayedNote>& channel, const std::vector<ScoreNote>& notes, int instrument, int octave, int level,
          int sectionStart, int rowsPerBar) {
    for (const ScoreNote& note : notes) {
        if (note.pitch == kRest) continue;
        // The double modulo keeps pick-up notes before sectionStart in range: start - 2 with 16
        // rows per bar gives 14.
        const int rowInBar = ((note.row - sectionStart) % rowsPerBar + rowsPerBar) % rowsPerBar;
        channel.push_back({note.row, note.pitch + 12 * octave, note.rows, instrument, AccentVolume(level, rowInBar)});
    }
}

// A pick-up belongs to the next tune but sounds over the end of the previous one: whatever the
// melody channel still holds there is cut short or dropped.
void ClearForPickup(std::vector<PlayedNote>& channel, int from) {
    // Notes starting at or after from are removed, and notes still sounding at from are shortened
    // to end there.
    std::erase_if(channel, [from](const PlayedNote& note) { return note.row >= from; });
    for (PlayedNote& note : channel)
        if (note.row + note.rows > from) note.rows = from - note.row;
}

void ArrangeSection(const MedleySection& section, int start, Performance& performance) {
    auto& [melodyChannel, harmonyChannel, bassChannel, drumChannel] = performance.channels;
    const Carol& carol = section.carol;
    const int rowsPerBar = carol.rowsPerBar;
    std::vector<ScoreNote> melody =
        ParseNotes(SelectBars(carol.melody, section.firstBar, section.barCount, section.lastBarMelody), rowsPerBar, start);
    std::vector<ChordSpan> chords =
        ParseChords(SelectBars(carol.chords, section.firstBar, section.barCount, section.lastBarChords), rowsPerBar, start);
    // Rows are counted before the section is accepted; melody and chords must span the same rows
    // and fill whole patterns, or a runtime_error naming the carol is thrown.
    const int rows = CountRows(melody);
    if (rows != CountRows(chords)) throw std::runtime_error("melody and chords differ in length: " + carol.name);
    if (rows % section.patternRows != 0) throw std::runtime_error("section does not fill whole patterns: " + carol.name);
    Transpose(melody, section.transpose);
    Transpose(chords, section.transpose);

    // The pick-up plays only when the section opens at the carol's first bar and something already
    // lies before it.
    if (!carol.pickup.empty() && section.firstBar == 0 && start > 0) {
        std::vector<ScoreNote> pickup = ParseNotes(carol.pickup, 0, 0);
        const int pickupRows = CountRows(pickup);
        // The pick-up is parsed from row 0, then shifted so that its last row ends just before
        // start.
        for (ScoreNote& note : pickup) note.row += start - pickupRows;
        Transpose(pickup, section.transpose);
        // Clearing first keeps the previous carol's tail from overlapping the pick-up.
        ClearForPickup(melodyChannel, start - pickupRows);
        Play(melodyChannel, pickup, section.melodyInstrument, section.melodyOctave, section.melodyLevel, start, rowsPerBar);
    }
    Play(melodyChannel, melody, section.melodyInstrument, section.melodyOctave, section.melodyLevel, start, rowsPerBar);

    // The key root follows the transpose: G with -2 gives 5.
    const int keyRoot = (kWrittenKeyRoot + section.transpose + 12) % 12;
    std::vector<ScoreNote> harmony;
    // Only harmony-below takes an octave; the other kinds get register bounds from harmonyLow and
    // harmonyHigh instead.
    int harmonyOctave = 0;
    switch (section.accompaniment) {
        case Accompaniment::kHarmonyBelow:
            harmony = HarmoniseBelow(melody, chords, keyRoot, 2);
            harmonyOctave = section.harmonyOctave;
            break;
        case Accompaniment::kArpeggio:
            harmony = ArpeggiateChords(chords, section.arpeggio, section.arpeggioStep, section.harmonyLow, rowsPerBar);
            break;
        case Accompaniment::kCounterLine: {
            // A copy raised by the melody octave, so the counter line is written against the
            // pitches Play will actually sound.
            std::vector<ScoreNote> heard = melody;
            Transpose(heard, 12 * section.melodyOctave);
            harmony = WriteCounterLine(chords, heard, section.harmonyLow, section.harmonyHigh, rowsPerBar);
            break;
        }
    }
    Play(harmonyChannel, harmony, section.harmonyInstrument, harmonyOctave, section.harmonyLevel, start, rowsPerBar);
    Play(bassChannel, WriteBassLine(chords, section.bass, rowsPerBar, keyRoot), kPluckedBass, 0, section.bassLevel, start,
         rowsPerBar);
    const std::vector<PlayedNote> drums =
        PlayGroove(section.groove, start, rows / rowsPerBar, rowsPerBar, section.fill, section.drumLevel);
    drumChannel.insert(drumChannel.end(), drums.begin(), drums.end());

    // One entry per pattern: 128 rows with 64-row patterns adds two entries of 64.
    for (int row = 0; row < rows; row += section.patternRows) performance.patternRows.push_back(section.patternRows);
    // The new total becomes the next section's start in ArrangeMedley.
    performance.totalRows = start + rows;
}

}  // namespace

Performance ArrangeMedley() {
    Performance performance;
    // Sections are placed end to end in plan order; each one starts at the total so far and
    // extends it.
    for (const MedleySection& section : PlanMedley()) ArrangeSection(section, performance.totalRows, performance);
    return performance;
}
