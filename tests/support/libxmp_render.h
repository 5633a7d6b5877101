// The reference render the tests hold the music to: libxmp on its own, started and fed as the player kit does it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The module's first `frames` stereo frames of signed 16-bit samples at `rate`, from libxmp's default settings
// and one whole buffer of xmp_play_buffer. A module libxmp cannot load or play fails the calling test and gives
// silence.
std::vector<int16_t> RenderWithLibxmp(const unsigned char* module, size_t size, int rate, long frames);
