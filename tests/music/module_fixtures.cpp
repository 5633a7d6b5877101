// Test modules written here from the public layouts: a short looping XM song and a module of another format.
#include "tests/music/module_fixtures.h"

#include <string>

namespace {

void PutText(Bytes& bytes, const std::string& text, size_t width) {
  for (size_t i = 0; i < width; ++i) bytes.push_back(i < text.size() ? (unsigned char)text[i] : 0);
}
void Put16(Bytes& bytes, unsigned value) {
  bytes.push_back(value & 0xff);
  bytes.push_back((value >> 8) & 0xff);
}
void Put32(Bytes& bytes, unsigned value) {
  Put16(bytes, value & 0xffff);
  Put16(bytes, value >> 16);
}
void PutBigEndian16(Bytes& bytes, unsigned value) {
  bytes.push_back((value >> 8) & 0xff);
  bytes.push_back(value & 0xff);
}
void PutZeros(Bytes& bytes, size_t count) { bytes.insert(bytes.end(), count, 0); }

constexpr int xmChannels = 4;
constexpr int xmRows = 4;
constexpr int squareLength = 32;

// One pattern, unpacked: every row plays `note` with instrument 1 on channel 0; other channels rest.
void PutXmPattern(Bytes& bytes, int note) {
  Put32(bytes, 9);  // pattern header length
  bytes.push_back(0);  // packing type
  Put16(bytes, xmRows);
  Put16(bytes, xmRows * xmChannels * 5);
  for (int row = 0; row < xmRows; ++row)
    for (int channel = 0; channel < xmChannels; ++channel) {
      const bool playing = channel == 0;
      bytes.push_back(playing ? note : 0);
      bytes.push_back(playing ? 1 : 0);
      PutZeros(bytes, 3);  // volume column, effect, parameter
    }
}

}  // namespace

Bytes ShortLoopingXm() {
  Bytes bytes;
  PutText(bytes, "Extended Module: ", 17);
  PutText(bytes, "loop test", 20);
  bytes.push_back(0x1a);
  PutText(bytes, "wintergreet tests", 20);
  Put16(bytes, 0x0104);
  Put32(bytes, 276);        // header size, counted from this field
  Put16(bytes, 2);          // song length
  Put16(bytes, 1);          // restart position
  Put16(bytes, xmChannels);
  Put16(bytes, 2);          // patterns
  Put16(bytes, 1);          // instruments
  Put16(bytes, 1);          // linear frequency table
  Put16(bytes, 3);          // speed: ticks per row
  Put16(bytes, 125);        // tempo
  Bytes orders(256, 0);
  orders[1] = 1;
  bytes.insert(bytes.end(), orders.begin(), orders.end());

  PutXmPattern(bytes, 49);  // C-4
  PutXmPattern(bytes, 56);  // G-4

  Put32(bytes, 263);        // instrument header size
  PutText(bytes, "square", 22);
  bytes.push_back(0);       // type
  Put16(bytes, 1);          // samples
  Put32(bytes, 40);         // sample header size
  PutZeros(bytes, 96);      // every note plays sample 0
  PutZeros(bytes, 48 + 48); // envelopes
  PutZeros(bytes, 14);      // envelope counts, points and types; vibrato
  Put16(bytes, 0);          // fadeout
  PutZeros(bytes, 22);      // reserved

  Put32(bytes, squareLength);
  Put32(bytes, 0);          // loop start
  Put32(bytes, squareLength);
  bytes.push_back(64);      // volume
  bytes.push_back(0);       // finetune
  bytes.push_back(1);       // forward loop, 8-bit
  bytes.push_back(128);     // panning
  bytes.push_back(0);       // relative note
  bytes.push_back(0);
  PutText(bytes, "square", 22);
  // 8-bit samples are stored as differences from the previous one.
  signed char previous = 0;
  for (int i = 0; i < squareLength; ++i) {
    const signed char value = i < squareLength / 2 ? 60 : -60;
    bytes.push_back((unsigned char)(signed char)(value - previous));
    previous = value;
  }
  return bytes;
}

Bytes ProTrackerModule() {
  Bytes bytes;
  PutText(bytes, "not an xm", 20);
  for (int sample = 0; sample < 31; ++sample) {
    PutText(bytes, "", 22);
    const bool used = sample == 0;
    PutBigEndian16(bytes, used ? squareLength / 2 : 0);  // length in words
    bytes.push_back(0);                                   // finetune
    bytes.push_back(used ? 64 : 0);                       // volume
    PutBigEndian16(bytes, 0);                             // loop start
    PutBigEndian16(bytes, used ? squareLength / 2 : 1);   // loop length
  }
  bytes.push_back(1);    // song length
  bytes.push_back(127);
  PutZeros(bytes, 128);  // order table: pattern 0
  PutText(bytes, "M.K.", 4);
  for (int row = 0; row < 64; ++row)
    for (int channel = 0; channel < 4; ++channel) {
      const bool playing = channel == 0 && row == 0;
      // Sample 1 at period 428 (C-2): sample high nibble and period, period low byte, sample low nibble.
      bytes.push_back(playing ? 0x01 : 0);
      bytes.push_back(playing ? 0xac : 0);
      bytes.push_back(playing ? 0x10 : 0);
      bytes.push_back(0);
    }
  for (int i = 0; i < squareLength; ++i) bytes.push_back(i < squareLength / 2 ? 60 : (unsigned char)-60);
  return bytes;
}
