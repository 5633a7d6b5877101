// What libxmp made of the stored module on Linux, recorded once: both builds check their own render against it.
#pragma once
#include <cstdint>

// The module the render was recorded from: a changed module needs a new record, not a new libxmp.
inline constexpr uint32_t recordedModuleSize = 100058;
inline constexpr uint64_t recordedModuleChecksum = 0x60f213370c92c328;
// The first recordedSeconds of the song at 44100 Hz, signed 16-bit stereo, started as the player kit starts it.
inline constexpr int recordedSeconds = 10;
inline constexpr uint64_t recordedPcmChecksum = 0x80d79855154cac88;
