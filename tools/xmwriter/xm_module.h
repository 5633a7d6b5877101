// xm_module.h -- plain records describing an XM module before it is serialised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kXmNoteKeyOff = 97;  // note value that releases the playing note
constexpr int kXmMaxEnvelopePoints = 12;

struct XmCell {
    uint8_t note = 0;        // 0 none, 1..96 = C-0..B-7, 97 key off
    uint8_t instrument = 0;  // 0 none, else 1-based instrument number
    uint8_t volume = 0;      // volume column byte; 0x10..0x50 sets volume 0..64
    uint8_t effect = 0;
    uint8_t parameter = 0;

    bool operator==(const XmCell&) const = default;
};

struct XmPattern {
    int rows = 64;
    std::vector<XmCell> cells;  // rows * channels, row-major

    bool operator==(const XmPattern&) const = default;
};

struct XmEnvelopePoint {
    uint16_t tick = 0;   // position in player ticks
    uint16_t value = 0;  // 0..64
};

struct XmEnvelope {
    std::vector<XmEnvelopePoint> points;  // empty: envelope off
    int sustainPoint = -1;                // index into points, -1 none
};

struct XmSample {
    std::string name;
    std::vector<int16_t> data;  // always stored as 16-bit
    uint32_t loopStart = 0;     // in sample frames
    uint32_t loopLength = 0;    // in sample frames; 0 means one-shot
    uint8_t volume = 64;
    int8_t finetune = 0;        // 1/128 semitone
    uint8_t panning = 128;
    int8_t relativeNote = 0;
};

struct XmInstrument {
    std::string name;
    XmSample sample;
    XmEnvelope volumeEnvelope;
    uint16_t fadeout = 0;
};

struct XmModule {
    std::string name;
    std::string trackerName;
    int channels = 4;
    int restartPosition = 0;
    bool linearFrequencies = true;
    int speed = 6;
    int tempo = 125;
    std::vector<uint8_t> orders;
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
};
