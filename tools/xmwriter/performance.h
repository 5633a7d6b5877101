// performance.h -- a note as a channel plays it: pitch, instrument and loudness on the row timeline.
#pragma once

#include <array>
#include <vector>

constexpr int kChannelCount = 4;
constexpr int kPercussionPitch = 60;  // percussion sounds at its recorded rate on C-4

struct PlayedNote {
    int row = 0;
    int pitch = 60;  // MIDI number
    int rows = 1;
    int instrument = 0;
    int volume = 64;  // 0..64
};

// Everything the medley plays: one list per channel (melody, harmony, bass, percussion), the
// song length in rows, and how the rows are cut into patterns.
struct Performance {
    std::array<std::vector<PlayedNote>, kChannelCount> channels;
    int totalRows = 0;
    std::vector<int> patternRows;
};
