// xm_file_facts.h -- an independent reader of the stored module's layout, for checking what the file itself says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct XmFileSample {
    std::vector<int> frames;  // decoded from the delta coding, in the sample's own width
    int fullScale = 32767;    // 127 for 8-bit samples
    int loopType = 0;         // 0 none, 1 forward, 2 ping-pong
    size_t loopStart = 0;     // in frames
    size_t loopLength = 0;
};

struct XmFileFacts {
    std::string signature;  // the first 17 bytes
    int marker = 0;         // byte 37, 0x1A in an XM file
    std::string trackerName;
    int version = 0;
    uint32_t headerSize = 0;
    int songLength = 0;
    int restartPosition = 0;
    int channels = 0;
    int patternCount = 0;
    int instrumentCount = 0;
    int flags = 0;
    int speed = 0;
    int tempo = 0;
    std::vector<int> orders;       // the first songLength entries of the order table
    std::vector<int> patternRows;  // rows of each stored pattern
    std::vector<XmFileSample> samples;
    int flowEffects = 0;  // cells that jump, break, loop, delay or change speed or tempo
    size_t layoutEnd = 0;          // where the walk over patterns, instruments and samples ended
};

// Reads the header and walks every pattern (decoding its packed cells), instrument and sample
// (decoding the sample frames).
// Returns an empty string on success, otherwise what was wrong and where.
std::string ReadXmFileFacts(const std::vector<uint8_t>& bytes, XmFileFacts& facts);
