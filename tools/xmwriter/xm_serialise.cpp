// xm_serialise.cpp -- writes the XM 1.04 layout: header, packed patterns, instruments, delta-coded samples.
#include "xm_serialise.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

// 276 is 4 bytes of size, eight 2-byte fields and the 256-byte order table.
constexpr uint32_t kSongHeaderSize = 276;        // counted from the header-size field itself
// 9 is the size dword, the packing byte, the row word and the packed-size word.
constexpr uint32_t kPatternHeaderSize = 9;
constexpr uint32_t kInstrumentHeaderSize = 263;  // the full size FastTracker 2 writes
// 40 is three dwords, six single bytes and the 22-byte name.
constexpr uint32_t kSampleHeaderSize = 40;
constexpr uint8_t kSampleLoopForward = 0x01;
constexpr uint8_t kSample16Bit = 0x10;
constexpr uint8_t kEnvelopeOn = 0x01;
constexpr uint8_t kEnvelopeSustain = 0x02;

void PutByte(std::vector<uint8_t>& out, int value) { out.push_back(static_cast<uint8_t>(value)); }

// The low byte comes first, so values are little-endian.
void PutWord(std::vector<uint8_t>& out, uint32_t value) {
    PutByte(out, value & 0xFF);
    PutByte(out, (value >> 8) & 0xFF);
}

void PutDword(std::vector<uint8_t>& out, uint32_t value) {
    PutWord(out, value & 0xFFFF);
    PutWord(out, value >> 16);
}

// Text fields are fixed width; unused bytes are filled with `pad`.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width, char pad) {
    // Shorter text is padded. Names use '\0', while the ID text and tracker name use spaces.
    if (text.size() > width) throw std::runtime_error("text too long for its field: " + text);
    for (size_t i = 0; i < width; ++i) PutByte(out, i < text.size() ? text[i] : pad);
}

void PutZeros(std::vector<uint8_t>& out, size_t count) { out.insert(out.end(), count, 0); }

void WriteSongHeader(std::vector<uint8_t>& out, const XmModule& module) {
    PutText(out, "Extended Module: ", 17, ' ');
    PutText(out, module.name, 20, '\0');
    PutByte(out, 0x1A);
    PutText(out, module.trackerName, 20, ' ');
    PutWord(out, 0x0104);
    PutDword(out, kSongHeaderSize);
    PutWord(out, static_cast<uint32_t>(module.orders.size()));
    PutWord(out, module.restartPosition);
    PutWord(out, module.channels);
    PutWord(out, static_cast<uint32_t>(module.patterns.size()));
    PutWord(out, static_cast<uint32_t>(module.instruments.size()));
    PutWord(out, module.linearFrequencies ? 1 : 0);
    PutWord(out, module.speed);
    PutWord(out, module.tempo);
    // The table is always 256 bytes. SerialiseXmModule caps orders at 256, so no entry is dropped.
    for (size_t i = 0; i < 256; ++i) PutByte(out, i < module.orders.size() ? module.orders[i] : 0);
}

// One cell: a mask byte whose low bits say which of the five fields follow. A cell with all five
// fields is stored plainly (note first, its top bit clear), which is a byte shorter.
void PackCell(std::vector<uint8_t>& out, const XmCell& cell) {
    const bool hasNote = cell.note != 0, hasInstrument = cell.instrument != 0, hasVolume = cell.volume != 0;
    const bool hasEffect = cell.effect != 0, hasParameter = cell.parameter != 0;
    // A full cell takes 5 bytes instead of 6. Note values never exceed 97, so their top bit cannot
    // be read as a mask.
    if (hasNote && hasInstrument && hasVolume && hasEffect && hasParameter) {
        out.insert(out.end(), {cell.note, cell.instrument, cell.volume, cell.effect, cell.parameter});
        return;
    }
    // A field equal to 0 counts as absent, so an empty cell packs to the single byte 0x80.
    const int mask = 0x80 | (hasNote ? 0x01 : 0) | (hasInstrument ? 0x02 : 0) | (hasVolume ? 0x04 : 0) |
                     (hasEffect ? 0x08 : 0) | (hasParameter ? 0x10 : 0);
    PutByte(out, mask);
    if (hasNote) PutByte(out, cell.note);
    if (hasInstrument) PutByte(out, cell.instrument);
    if (hasVolume) PutByte(out, cell.volume);
    if (hasEffect) PutByte(out, cell.effect);
    if (hasParameter) PutByte(out, cell.parameter);
}

void WritePattern(std::vector<uint8_t>& out, const XmPattern& pattern, int channels) {
    if (pattern.rows < 1 || pattern.rows > 256) throw std::runtime_error("pattern row count out of range");
    if (pattern.cells.size() != static_cast<size_t>(pattern.rows * channels))
        throw std::runtime_error("pattern cell count does not match rows and channels");
    std::vector<uint8_t> packed;
    for (const XmCell& cell : pattern.cells) PackCell(packed, cell);
    // The packed size must fit the 16-bit field written below.
    if (packed.size() > 0xFFFF) throw std::runtime_error("packed pattern too large");
    PutDword(out, kPatternHeaderSize);
    PutByte(out, 0);  // packing type
    PutWord(out, pattern.rows);
    PutWord(out, static_cast<uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
}

void WriteEnvelopePoints(std::vector<uint8_t>& out, const XmEnvelope& envelope) {
    if (envelope.points.size() > kXmMaxEnvelopePoints) throw std::runtime_error("too many envelope points");
    for (const XmEnvelopePoint& point : envelope.points) {
        PutWord(out, point.tick);
        PutWord(out, point.value);
    }
    // Each point is 4 bytes, so every envelope takes exactly 48 bytes.
    PutZeros(out, 4 * (kXmMaxEnvelopePoints - envelope.points.size()));
}

void WriteSampleHeader(std::vector<uint8_t>& out, const XmSample& sample) {
    const uint32_t frameBytes = 2;
    // Lengths and loop positions are in bytes, two per 16-bit frame. For example, 1000 frames are
    // written as 2000.
    PutDword(out, static_cast<uint32_t>(sample.data.size()) * frameBytes);
    PutDword(out, sample.loopStart * frameBytes);
    PutDword(out, sample.loopLength * frameBytes);
    PutByte(out, sample.volume);
    PutByte(out, static_cast<uint8_t>(sample.finetune));
    PutByte(out, kSample16Bit | (sample.loopLength > 0 ? kSampleLoopForward : 0));
    PutByte(out, sample.panning);
    PutByte(out, static_cast<uint8_t>(sample.relativeNote));
    PutByte(out, 0);
    PutText(out, sample.name, 22, '\0');
}

// Sample frames are stored as the difference from the previous frame, wrapping in 16 bits.
void WriteSampleData(std::vector<uint8_t>& out, const XmSample& sample) {
    int16_t previous = 0;
    for (int16_t value : sample.data) {
        // Subtracting in uint16 makes the wrap well defined. For example, going from 30000 to
        // -30000 gives 35536 - 30000 = 5536, and adding it back yields -30000.
        const uint16_t delta = static_cast<uint16_t>(static_cast<uint16_t>(value) - static_cast<uint16_t>(previous));
        PutWord(out, delta);
        previous = value;
    }
}

void WriteInstrument(std::vector<uint8_t>& out, const XmInstrument& instrument) {
    const XmSample& sample = instrument.sample;
    // The loop is checked in frames, before the byte conversion.
    if (sample.loopLength > 0 && sample.loopStart + sample.loopLength > sample.data.size())
        throw std::runtime_error("sample loop runs past the sample end: " + instrument.name);
    const size_t start = out.size();
    PutDword(out, kInstrumentHeaderSize);
    PutText(out, instrument.name, 22, '\0');
    PutByte(out, 0);  // instrument type
    PutWord(out, 1);  // one sample per instrument
    PutDword(out, kSampleHeaderSize);
    PutZeros(out, 96);  // every note plays sample 0
    const XmEnvelope& envelope = instrument.volumeEnvelope;
    WriteEnvelopePoints(out, envelope);
    WriteEnvelopePoints(out, XmEnvelope{});  // no panning envelope
    PutByte(out, static_cast<int>(envelope.points.size()));
    PutByte(out, 0);
    // A sustainPoint of -1 writes 0. The sustain bit in the type byte decides whether that index
    // is used.
    PutByte(out, std::max(envelope.sustainPoint, 0));
    PutByte(out, 0);  // volume loop start
    PutByte(out, 0);  // volume loop end
    PutZeros(out, 3);  // panning sustain and loop
    int volumeType = 0;
    if (!envelope.points.empty()) volumeType |= kEnvelopeOn;
    if (envelope.sustainPoint >= 0) volumeType |= kEnvelopeSustain;
    PutByte(out, volumeType);
    PutByte(out, 0);   // panning envelope type
    PutZeros(out, 4);  // no auto-vibrato
    PutWord(out, instrument.fadeout);
    // The fields so far take 241 bytes, so 22 zero bytes pad the header to 263.
    PutZeros(out, kInstrumentHeaderSize - (out.size() - start));
    WriteSampleHeader(out, sample);
    WriteSampleData(out, sample);
}

}  // namespace

std::vector<uint8_t> SerialiseXmModule(const XmModule& module) {
    // There must be 1..256 orders, and each must name an existing pattern.
    if (module.orders.empty() || module.orders.size() > 256) throw std::runtime_error("order count out of range");
    for (uint8_t order : module.orders)
        if (order >= module.patterns.size()) throw std::runtime_error("order names a missing pattern");
    std::vector<uint8_t> out;
    WriteSongHeader(out, module);
    // The header is followed by all patterns, then each instrument with its sample header and
    // data.
    for (const XmPattern& pattern : module.patterns) WritePattern(out, pattern, module.channels);
    for (const XmInstrument& instrument : module.instruments) WriteInstrument(out, instrument);
    return out;
}
