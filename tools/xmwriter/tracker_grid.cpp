// tracker_grid.cpp -- places notes, volumes and key-offs on the row grid and stores each distinct pattern once.
#include "tracker_grid.h"

#include "band.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

constexpr int kMidiToXmNote = 11;  // MIDI 60 (middle C) is XM note 49, C-4
constexpr uint8_t kSetVolume = 0x10;  // volume column: 0x10 + volume

XmCell MakeNoteCell(const PlayedNote& note) {
    // With the offset of 11, the check below accepts only MIDI pitches 12 through 107, which map
    // to XM notes 1 (C-0) through 96 (B-7).
    const int xmNote = note.pitch - kMidiToXmNote;
    if (xmNote < 1 || xmNote > 96) throw std::runtime_error("pitch outside the XM range: " + std::to_string(note.pitch));
    XmCell cell;
    cell.note = static_cast<uint8_t>(xmNote);
    cell.instrument = static_cast<uint8_t>(note.instrument);
    // Volume is clamped to 0..64 before the offset, so the byte always lies in 0x10..0x50. A
    // volume of 0 still writes 0x10, which sets silence rather than leaving the column empty.
    cell.volume = static_cast<uint8_t>(kSetVolume + std::clamp(note.volume, 0, 64));
    return cell;
}

// One channel's cells for the whole song. Held instruments get a key-off where their note ends
// before the next one starts; struck ones simply ring out.
std::vector<XmCell> LayOutChannel(std::vector<PlayedNote> notes, int totalRows) {
    // Sorting by row puts each note's successor at i + 1, which the key-off test needs. It also
    // places two notes on one row side by side, where the check below catches them.
    std::sort(notes.begin(), notes.end(), [](const PlayedNote& a, const PlayedNote& b) { return a.row < b.row; });
    std::vector<XmCell> cells(totalRows);
    for (size_t i = 0; i < notes.size(); ++i) {
        const PlayedNote& note = notes[i];
        if (note.row < 0 || note.row >= totalRows) throw std::runtime_error("note outside the song");
        if (cells[note.row].note != 0) throw std::runtime_error("two notes on one row at row " + std::to_string(note.row));
        cells[note.row] = MakeNoteCell(note);
        const int end = note.row + note.rows;
        // The last note has no successor, so the end of the song serves as its next start.
        const int next = i + 1 < notes.size() ? notes[i + 1].row : totalRows;
        // A key-off is written only if there is a gap. For example, a note at row 0 lasting 4
        // rows, followed by one at row 8, gets a key-off at row 4. If the next note starts at row
        // 4 or earlier, no key-off is written and the new note takes over.
        if (HoldsUntilReleased(note.instrument) && end < next && end < totalRows) cells[end].note = kXmNoteKeyOff;
    }
    return cells;
}

}  // namespace

void WritePatterns(const Performance& performance, XmModule& module) {
    const int totalRows = performance.totalRows;
    // The slicing loop below reads channel[row] for every row up to the sum of patternRows, so
    // that sum must equal the song length.
    if (std::accumulate(performance.patternRows.begin(), performance.patternRows.end(), 0) != totalRows)
        throw std::runtime_error("pattern lengths do not add up to the song");
    std::vector<std::vector<XmCell>> channels;
    for (const std::vector<PlayedNote>& notes : performance.channels) channels.push_back(LayOutChannel(notes, totalRows));

    module.patterns.clear();
    module.orders.clear();
    int start = 0;
    for (int rows : performance.patternRows) {
        XmPattern pattern;
        pattern.rows = rows;
        for (int row = start; row < start + rows; ++row)
            for (const std::vector<XmCell>& channel : channels) pattern.cells.push_back(channel[row]);
        // The defaulted == compares the row count and every cell, so a repeated section reuses the
        // earlier pattern's index in orders.
        const auto found = std::find(module.patterns.begin(), module.patterns.end(), pattern);
        if (found == module.patterns.end()) {
            // Before push_back, the current count is the index the new pattern is about to take.
            module.orders.push_back(static_cast<uint8_t>(module.patterns.size()));
            module.patterns.push_back(pattern);
        } else {
            module.orders.push_back(static_cast<uint8_t>(found - module.patterns.begin()));
        }
        start += rows;
    }
}
