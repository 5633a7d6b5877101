// Test support for the music: SDL's disk audio driver as the sound device, and what a test reads back.
#pragma once
#include <string>
#include <vector>

#include "tests/music/module_fixtures.h"

inline constexpr int framesPerSecond = 44100;

// Makes the next opened output SDL's disk driver, unpaced, writing to a fresh file named after the
// running test; returns the file's path.
std::string UseDiskAudio();
// Selects an audio driver by name for the next opened output.
void UseAudioDriver(const char* driver);
// The interleaved stereo samples of a disk driver file.
std::vector<short> ReadCapturedSamples(const std::string& path);
// The first `frames` frames of the module as the player library renders it on its own, looping for ever.
std::vector<short> RenderIndependently(const Bytes& module, long frames);
// The song's length, from its first order to its end, as the player library measures it.
long SongFrames(const Bytes& module);

// What a test sees of the process: whether the mixing thread exists and whether a file is held open.
bool MixingThreadExists();
bool FileHeldOpen(const std::string& path);

// Lines the captured sound up with the independent render: the device plays silence before the song
// starts, so both are aligned on their first frame of sound.
struct CaptureMatch {
  long start;    // the frame of the capture at which the song begins; -1 when the capture is silent
  long matched;  // how many frames from there on equal the render, one after another
  bool silentAfter;  // every frame after the matched ones is silence
};
CaptureMatch MatchCapture(const std::vector<short>& captured, const std::vector<short>& rendered);
