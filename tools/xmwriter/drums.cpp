// drums.cpp -- the grooves, written as hits within one bar, and the fills that close a section.
#include "drums.h"

#include "band.h"

#include <algorithm>
#include <stdexcept>

namespace {

// One percussion stroke placed relative to the start of its bar. The volume here is scaled by
// levelPercent and clamped before it is played.
struct Hit {
    int row;
    int instrument;
    int volume;
};

// Returns the hits of bar number `bar` out of `bars`. Only kIntro uses these two values; every
// other groove gives the same bar each time.
std::vector<Hit> BarOf(Groove groove, int bar, int bars) {
    switch (groove) {
        case Groove::kIntro: {
            // Eighth-note shakes growing louder across the introduction.
            std::vector<Hit> hits;
            for (int row = 0; row < 16; row += 2) {
                // step counts eighth notes across the whole introduction, 0 to bars * 8 - 1, so
                // the swell adds 0 up to 17. With bars 2, bar 1, row 8: step 12, 12 * 18 / 16 = 13
                // in integer division, plus 6 on a quarter beat, gives 22 + 13 + 6 = 41.
                const int step = bar * 8 + row / 2;
                hits.push_back({row, kSleighBells, 22 + step * 18 / (bars * 8) + (row % 4 == 0 ? 6 : 0)});
            }
            // The hits vector always holds eight entries (rows 0 to 14 in steps of 2). So slots 6
            // and 7 are the shakes at rows 12 and 14, which turn into brush snare strokes.
            if (bar == bars - 1) {
                hits[6] = {12, kBrushSnare, 30};
                hits[7] = {14, kBrushSnare, 38};
            }
            return hits;
        }
        case Groove::kSleigh:
            return {{0, kKickDrum, 40}, {2, kSleighBells, 24}, {4, kSleighBells, 38}, {6, kSleighBells, 24},
                    {8, kKickDrum, 36}, {10, kSleighBells, 24}, {12, kSleighBells, 38}, {14, kSleighBells, 24}};
        // Hits reach row 15, so this and kSleigh fit only bars of 16 rows or more. With 12-row
        // bars, PlayGroove throws.
        case Groove::kFullKit:
            return {{0, kKickDrum, 50}, {2, kSleighBells, 30}, {4, kBrushSnare, 40}, {6, kSleighBells, 30},
                    {7, kSleighBells, 18}, {8, kKickDrum, 46}, {10, kSleighBells, 30}, {12, kBrushSnare, 40},
                    {14, kSleighBells, 30}, {15, kSleighBells, 18}};
        // The hits stop at row 10, so both waltz grooves fit 12-row bars.
        case Groove::kWaltz:
            return {{0, kKickDrum, 46}, {4, kSleighBells, 34}, {6, kSleighBells, 20}, {8, kSleighBells, 34}, {10, kSleighBells, 20}};
        case Groove::kWaltzSoft:
            return {{0, kSleighBells, 34}, {4, kSleighBells, 22}, {8, kSleighBells, 22}};
    }
    // Each listed enumerator returns inside the switch. Only a Groove value outside them gets
    // here.
    throw std::runtime_error("unknown groove");
}

// A 12-row bar gets the short triple-time fill. Every other rowsPerBar gets the 16-row fill, whose
// hits reach row 15.
std::vector<Hit> FillBar(int rowsPerBar) {
    if (rowsPerBar == 12)
        return {{0, kKickDrum, 46}, {4, kBrushSnare, 30}, {6, kBrushSnare, 34}, {8, kBrushSnare, 38}, {10, kBrushSnare, 44}};
    return {{0, kKickDrum, 50}, {2, kSleighBells, 30}, {4, kBrushSnare, 40}, {6, kSleighBells, 30},
            {8, kBrushSnare, 32}, {10, kBrushSnare, 36}, {12, kBrushSnare, 40}, {13, kBrushSnare, 30},
            {14, kBrushSnare, 46}, {15, kBrushSnare, 34}};
}

}  // namespace

std::vector<PlayedNote> PlayGroove(Groove groove, int startRow, int bars, int rowsPerBar, bool fillLastBar, int levelPercent) {
    std::vector<PlayedNote> notes;
    for (int bar = 0; bar < bars; ++bar) {
        const bool fill = fillLastBar && bar == bars - 1;
        for (const Hit& hit : fill ? FillBar(rowsPerBar) : BarOf(groove, bar, bars)) {
            if (hit.row >= rowsPerBar) throw std::runtime_error("groove does not fit the bar");
            // Integer scaling, e.g. 40 * 112 / 100 = 44 and 50 * 125 / 100 = 62. The clamp keeps
            // results above 64 within the 0..64 volume range.
            const int volume = std::clamp(hit.volume * levelPercent / 100, 0, 64);
            // Every hit lasts one row at kPercussionPitch. Its absolute row is startRow + bar *
            // rowsPerBar + hit.row.
            notes.push_back({startRow + bar * rowsPerBar + hit.row, kPercussionPitch, 1, hit.instrument, volume});
        }
    }
    return notes;
}
