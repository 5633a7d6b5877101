// Test support: what a recording holds, read back with FFmpeg's own tools, and the music as libxmp plays it.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

inline constexpr int pictureWidth = 800;
inline constexpr int pictureHeight = 600;
inline constexpr size_t pictureBytes = size_t(pictureWidth) * pictureHeight * 3;

// ffprobe's facts about one stream ("v:0", "a:0") or, with an empty selector, the container.
std::map<std::string, std::string> ProbeFacts(const std::string& path, const std::string& stream);
// A picture file decoded to RGB, rows from the top down; empty when it cannot be read.
std::vector<unsigned char> ReadPicture(const std::string& path);
// The first `count` pictures of a video, decoded to RGB (rows from the top down), one call per picture.
// Returns how many were decoded.
long DecodePictures(const std::string& path, long count,
                    const std::function<void(long index, const unsigned char* rgb)>& picture);
// The pictures of a video at the given indices (0 is the first, in rising order), decoded to RGB (rows from the
// top down) and handed over in that order. Returns how many were decoded.
long DecodeChosenPictures(const std::string& path, const std::vector<long>& indices,
                          const std::function<void(long index, const unsigned char* rgb)>& picture);
// The whole sound track decoded to interleaved stereo signed 16-bit frames at 44100 Hz.
std::vector<short> DecodeSound(const std::string& path);

// The program's stored module played by libxmp on its own, from memory, for `frames` stereo frames at
// 44100 Hz: the sound the player kit must give.
std::vector<short> RenderStoredMusic(long frames);

// RGB rows turned over (bottom-up to top-down and back).
std::vector<unsigned char> FlipRows(const unsigned char* rgb, int width, int height);
