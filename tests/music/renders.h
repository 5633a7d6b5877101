// renders.h -- renders the module through libxmp and through openmpt123, and measures what comes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kRenderRate = 44100;

// Interleaved 16-bit stereo at kRenderRate.
struct StereoPcm {
    std::vector<int16_t> samples;
    double Seconds() const { return samples.size() / 2.0 / kRenderRate; }
};

// One pass of the song through libxmp at its default settings, up to the point where it would loop.
StereoPcm RenderOnePassWithLibxmp(const std::vector<uint8_t>& module);

// The song through openmpt123 (default settings apart from rate, 16-bit output and no dither),
// played 1 + repeats times.
StereoPcm RenderWithOpenmpt(const std::string& path, int repeats);

// Standard output of a shell command; fails the calling test when the command cannot run.
std::string CaptureCommand(const std::string& command);

std::string FindOpenmptCommand();
std::string QuoteForShell(const std::string& text);

// RMS level of the mono mix in dB relative to full scale, one value per whole window.
std::vector<double> MeasureWindowLevels(const StereoPcm& pcm, double windowSeconds, double fromSeconds = 0.0);

int MeasurePeak(const StereoPcm& pcm);

std::vector<uint8_t> ReadWholeFile(const std::string& path);
