// xm_file_facts.cpp -- walks the XM layout byte by byte, decoding packed pattern cells on the way.
#include "xm_file_facts.h"

namespace {

// Holds a reference to the whole file plus a walk position; Has bounds the walk, while At reads at
// an absolute position and does no bounds check of its own.
struct Cursor {
    const std::vector<uint8_t>& bytes;
    size_t offset = 0;

    bool Has(size_t count) const { return offset + count <= bytes.size(); }
    uint32_t At(size_t position, int width) const {
        uint32_t value = 0;
        // Little-endian: the highest byte is shifted in first, so bytes 0x34 0x12 at the position
        // give 0x1234.
        for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[position + i];
        return value;
    }
};

std::string DescribeWhere(const char* what, size_t offset) { return std::string(what) + " at byte " + std::to_string(offset); }

// Decodes one pattern's packed cells; they must fill rows x channels exactly.
std::string CheckPackedCells(const std::vector<uint8_t>& bytes, size_t start, size_t size, int cells, int instruments,
                             int& flowEffects) {
    size_t at = start;
    const size_t end = start + size;
    for (int cell = 0; cell < cells; ++cell) {
        if (at >= end) return DescribeWhere("packed pattern data ends early", at);
        const uint8_t first = bytes[at++];
        // A byte with the top bit set says which fields follow; otherwise it is the note itself and
        // instrument, volume, effect and parameter all follow.
        const bool packed = (first & 0x80) != 0;
        // Mask bits 0 to 4 select note, instrument, volume, effect and parameter; an unpacked cell
        // gets 0x1E, all but the note, which was the first byte itself. Example: 0x83 gives mask
        // 3, so a note byte and an instrument byte follow.
        const int mask = packed ? (first & 0x1F) : 0x1E;
        int fields[5] = {packed ? 0 : first, 0, 0, 0, 0};
        for (int field = 0; field < 5; ++field) {
            if (!(mask & (1 << field))) continue;
            if (at >= end) return DescribeWhere("packed cell runs past its pattern", at);
            fields[field] = bytes[at++];
        }
        if (fields[0] > 97) return DescribeWhere("note value out of range", at);
        // Instrument 0 passes, so only numbers above the header's instrument count are rejected.
        if (fields[1] > instruments) return DescribeWhere("cell names a missing instrument", at);
        const int effect = fields[3], high = fields[4] >> 4;
        // Counts Bxx, Dxx and Fxx cells, plus Ex cells whose parameter's high nibble is 6 or E.
        if (effect == 0x0B || effect == 0x0D || effect == 0x0F || (effect == 0x0E && (high == 0x6 || high == 0xE))) ++flowEffects;
    }
    // Every byte of the stated packed size must be used, so a pattern whose cells end before its
    // data does is rejected.
    if (at != end) return DescribeWhere("packed pattern data has bytes left over", at);
    return "";
}

}  // namespace

std::string ReadXmFileFacts(const std::vector<uint8_t>& bytes, XmFileFacts& facts) {
    Cursor file{bytes};
    // 80 bytes of fixed header fields followed by the 256-byte order table.
    if (!file.Has(80 + 256)) return "file shorter than an XM header";
    facts.signature.assign(bytes.begin(), bytes.begin() + 17);
    facts.marker = bytes[37];
    facts.trackerName.assign(bytes.begin() + 38, bytes.begin() + 58);
    facts.version = file.At(58, 2);
    facts.headerSize = file.At(60, 4);
    facts.songLength = file.At(64, 2);
    facts.restartPosition = file.At(66, 2);
    facts.channels = file.At(68, 2);
    facts.patternCount = file.At(70, 2);
    facts.instrumentCount = file.At(72, 2);
    facts.flags = file.At(74, 2);
    facts.speed = file.At(76, 2);
    facts.tempo = file.At(78, 2);
    // orders, patternRows and samples are appended to, so facts should start empty; at most 256
    // order entries are read.
    for (int i = 0; i < facts.songLength && i < 256; ++i) facts.orders.push_back(bytes[80 + i]);

    // The header size is counted from byte 60, where it is stored, so the first pattern header
    // follows right after it.
    file.offset = 60 + facts.headerSize;
    for (int pattern = 0; pattern < facts.patternCount; ++pattern) {
        if (!file.Has(9)) return DescribeWhere("pattern header cut off", file.offset);
        // Pattern header: its length at 0, packing type at 4 (not read), row count at 5 and packed
        // size at 7; the data starts headerLength bytes from the header's start.
        const uint32_t headerLength = file.At(file.offset, 4);
        const int rows = file.At(file.offset + 5, 2);
        const uint32_t packedSize = file.At(file.offset + 7, 2);
        const size_t data = file.offset + headerLength;
        if (data + packedSize > bytes.size()) return DescribeWhere("pattern data cut off", file.offset);
        // One cell per row and channel: 64 rows of 8 channels must hold exactly 512 cells.
        const std::string problem = CheckPackedCells(bytes, data, packedSize, rows * facts.channels, facts.instrumentCount, facts.flowEffects);
        if (!problem.empty()) return "pattern " + std::to_string(pattern) + ": " + problem;
        facts.patternRows.push_back(rows);
        file.offset = data + packedSize;
    }
    for (int instrument = 0; instrument < facts.instrumentCount; ++instrument) {
        if (!file.Has(29)) return DescribeWhere("instrument header cut off", file.offset);
        const size_t start = file.offset;
        const uint32_t size = file.At(start, 4);
        const int samples = file.At(start + 27, 2);
        // An instrument without samples is only its header, skipped by its stated size.
        if (samples == 0) {
            file.offset = start + size;
            continue;
        }
        const uint32_t sampleHeaderSize = file.At(start + 29, 4);
        size_t header = start + size;
        std::vector<XmFileSample> found;
        std::vector<uint32_t> lengths;
        for (int sample = 0; sample < samples; ++sample, header += sampleHeaderSize) {
            if (header + sampleHeaderSize > bytes.size()) return DescribeWhere("sample header cut off", header);
            // Sample header: length, loop start and loop length in bytes, then the type byte at
            // 14, whose bit 0x10 marks 16-bit data and whose low two bits give the loop type.
            const uint32_t length = file.At(header, 4), loopStart = file.At(header + 4, 4), loopLength = file.At(header + 8, 4);
            const int type = bytes[header + 14];
            const int width = (type & 0x10) ? 2 : 1;
            if ((type & 0x03) != 0 && loopStart + loopLength > length) return DescribeWhere("sample loop runs past the sample", header);
            if (length % width != 0) return DescribeWhere("16-bit sample with an odd byte length", header);
            XmFileSample entry;
            entry.fullScale = width == 2 ? 32767 : 127;
            entry.loopType = type & 0x03;
            // Stored in bytes, kept in frames: a 16-bit loop start of 200 bytes becomes frame 100.
            entry.loopStart = loopStart / width;
            entry.loopLength = loopLength / width;
            found.push_back(entry);
            lengths.push_back(length);
        }
        // Sample data follows all the instrument's sample headers, each sample delta-coded.
        size_t data = header;
        for (size_t i = 0; i < found.size(); ++i) {
            if (data + lengths[i] > bytes.size()) return DescribeWhere("sample data cut off", data);
            const int width = found[i].fullScale == 32767 ? 2 : 1;
            int value = 0;
            for (size_t at = data; at < data + lengths[i]; at += width) {
                // Each stored value is a difference from the previous one, summed with wrap-around
                // in the sample's width: 8-bit bytes 10, 5, 0xFB decode to 10, 15, 10.
                if (width == 2) value = static_cast<int16_t>(value + static_cast<int16_t>(file.At(at, 2)));
                else value = static_cast<int8_t>(value + static_cast<int8_t>(bytes[at]));
                found[i].frames.push_back(value);
            }
            data += lengths[i];
            // Samples of all instruments go into one list, in file order.
            facts.samples.push_back(found[i]);
        }
        file.offset = data;
    }
    facts.layoutEnd = file.offset;
    return "";
}
