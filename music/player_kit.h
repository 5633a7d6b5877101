// The module player kit: loads an XM module through stream callbacks and plays it on the sound output.
#pragma once
#include <cstdint>

// The stream callbacks the kit reads a module through. Note the orders: the handle comes last for
// read but first for seek. A handle of 0 stands for no stream.
using KitStreamOpen = uint32_t (*)(const char* name);
using KitStreamClose = void (*)(uint32_t handle);
using KitStreamRead = int32_t (*)(void* buffer, int32_t size, uint32_t handle);
using KitStreamSeek = void (*)(uint32_t handle, int32_t offset, signed char origin);  // 0 start, 1 current, 2 end
using KitStreamTell = int32_t (*)(uint32_t handle);

struct KitSong;  // a loaded song; the kit's handle for it

// Keeps the callbacks for the later operations, but only when all five are given; otherwise keeps none.
void SetKitStreamCallbacks(KitStreamOpen open, KitStreamClose close, KitStreamRead read,
                           KitStreamSeek seek, KitStreamTell tell);
// Opens the default output device for signed 16-bit stereo at mixRate samples per second, closing an
// output left open first. 1 open; 0 when the callbacks are not set or no device can be opened.
int OpenKitOutput(int mixRate);
// Reads the module `name` through the callbacks (one open, one close, nothing after it returns) and
// returns the song, or null when it cannot be opened or is not an XM module the kit can read.
KitSong* LoadKitSong(const char* name);
// Plays the song from its first order on the kit's mixing thread; at its end it goes on from its restart
// position until stopped. 1 playing; 0 without an open output.
int PlayKitSong(KitSong* song);
// When it returns the mixing thread has ended and nothing more is played. Null or a song that is not
// playing: nothing happens.
void StopKitSong(KitSong* song);
// Stops the song and releases it with everything loaded with it. Null: nothing happens.
void FreeKitSong(KitSong* song);
// Stops what plays, drops whatever sound is still queued and closes the device. Nothing when none is open.
void CloseKitOutput();

// Renders the song without any device, into `frames`: its next frameCount stereo frames of signed 16-bit
// samples, exactly what the mixing thread would feed an output opened at mixRate. The first call starts the
// song from its first order; at its end it goes on from its restart position. 1 rendered; 0 when the song is
// null, plays on the output (its player belongs to the mixing thread then) or cannot start at mixRate.
int RenderKitSong(KitSong* song, int mixRate, short* frames, int frameCount);
