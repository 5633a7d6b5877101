// score.cpp -- reads the note and chord notation and keeps bar lengths honest while doing so.
#include "score.h"

#include <sstream>
#include <stdexcept>

namespace {

// Only the seven uppercase natural letters are accepted. Anything else throws, so a lowercase
// letter is refused.
int PitchClassOf(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: throw std::runtime_error(std::string("not a note letter: ") + letter);
    }
}

// Reads a root such as "F#" from the front of `text`, returning its pitch class and moving `pos` past it.
int ReadRoot(const std::string& text, size_t& pos) {
    // text.at throws std::out_of_range when pos is already at the end, for example on an empty
    // name.
    int pitchClass = PitchClassOf(text.at(pos++));
    if (pos < text.size() && text[pos] == '#') {
        ++pitchClass;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pitchClass;
        ++pos;
    }
    // Adding 12 before the modulo wraps Cb (-1) to 11 and B# (12) to 0.
    return (pitchClass + 12) % 12;
}

// Splits "name/rows" and returns rows.
int SplitLength(const std::string& token, std::string& name) {
    // For "F#4/12", name becomes "F#4" and the result is 12. std::stoi throws when the length part
    // does not start with a number.
    const size_t slash = token.find('/');
    if (slash == std::string::npos) throw std::runtime_error("missing /rows in token: " + token);
    name = token.substr(0, slash);
    const int rows = std::stoi(token.substr(slash + 1));
    if (rows <= 0) throw std::runtime_error("bad length in token: " + token);
    return rows;
}

// rowsPerBar 0 disables the check, so a pick-up of any length passes.
void CheckBar(int barRows, int rowsPerBar, const std::string& text) {
    if (rowsPerBar > 0 && barRows != rowsPerBar)
        throw std::runtime_error("bar of " + std::to_string(barRows) + " rows in: " + text);
}

template <typename Item, typename ReadItem>
std::vector<Item> ParseBars(const std::string& text, int rowsPerBar, int startRow, ReadItem readItem) {
    std::vector<Item> items;
    std::istringstream words(text);
    std::string token;
    int row = startRow, barRows = 0;
    while (words >> token) {
        if (token == "|") {
            CheckBar(barRows, rowsPerBar, text);
            barRows = 0;
            continue;
        }
        std::string name;
        const int rows = SplitLength(token, name);
        items.push_back(readItem(name, row, rows));
        row += rows;
        barRows += rows;
    }
    // A trailing '|' leaves barRows at 0, so the last bar is checked only when text follows the
    // final bar mark.
    if (barRows > 0) CheckBar(barRows, rowsPerBar, text);
    return items;
}

}  // namespace

std::vector<ScoreNote> ParseNotes(const std::string& text, int rowsPerBar, int startRow) {
    return ParseBars<ScoreNote>(text, rowsPerBar, startRow, [](const std::string& name, int row, int rows) {
        if (name == "r") return ScoreNote{row, kRest, rows};
        size_t pos = 0;
        const int pitchClass = ReadRoot(name, pos);
        // Octave numbers follow the letter as written, so B#3 and Cb4 keep the octave of their letter.
        const int letterClass = PitchClassOf(name[0]);
        // Reads the octave after any accidental: "D4" gives 4, and the formula below gives 12 * 5
        // + 2 = 62.
        const int octave = std::stoi(name.substr(pos));
        const int shift = pitchClass - letterClass;
        const int accidental = shift > 6 ? shift - 12 : shift < -6 ? shift + 12 : shift;
        return ScoreNote{row, 12 * (octave + 1) + letterClass + accidental, rows};
    });
}

std::vector<ChordSpan> ParseChords(const std::string& text, int rowsPerBar, int startRow) {
    return ParseBars<ChordSpan>(text, rowsPerBar, startRow, [](const std::string& name, int row, int rows) {
        size_t pos = 0;
        const int root = ReadRoot(name, pos);
        // Whatever follows the root is the quality. For "D7", root 2 and intervals {0, 4, 7, 10}
        // give tones {2, 6, 9, 0}.
        const std::string quality = name.substr(pos);
        std::vector<int> intervals;
        if (quality.empty()) intervals = {0, 4, 7};
        else if (quality == "m") intervals = {0, 3, 7};
        else if (quality == "7") intervals = {0, 4, 7, 10};
        else if (quality == "m7") intervals = {0, 3, 7, 10};
        else if (quality == "dim") intervals = {0, 3, 6};
        else throw std::runtime_error("unknown chord quality: " + name);
        ChordSpan chord{row, rows, root, {}};
        // Tones keep the interval order, root first, reduced modulo 12. They are not sorted.
        for (int interval : intervals) chord.tones.push_back((root + interval) % 12);
        return chord;
    });
}

int CountRows(const std::vector<ScoreNote>& notes) {
    int rows = 0;
    // Adds up lengths only. ParseBars lays items end to end, so this equals the span from the
    // first item's row.
    for (const ScoreNote& note : notes) rows += note.rows;
    return rows;
}

int CountRows(const std::vector<ChordSpan>& chords) {
    int rows = 0;
    for (const ChordSpan& chord : chords) rows += chord.rows;
    return rows;
}

// Scans in order and returns the first chord that ends after `row`. A row before the first chord's
// start therefore also gets the first chord.
const ChordSpan& FindChordAt(const std::vector<ChordSpan>& chords, int row) {
    if (chords.empty()) throw std::runtime_error("no chords");
    for (const ChordSpan& chord : chords)
        if (row < chord.row + chord.rows) return chord;
    return chords.back();
}
