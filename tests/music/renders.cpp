// renders.cpp -- libxmp and openmpt123 renders of the module, and level measurements over them.
#include "renders.h"

#include <xmp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef WG_OPENMPT123
// A build can define the player's path. Otherwise the shell looks up the name.
#define WG_OPENMPT123 "openmpt123"
#endif

// Stops at the first frame whose loop_count shows the song has come round, without keeping that
// frame, so the result is one pass. If the module fails to load, it records a failure and returns
// empty PCM.
StereoPcm RenderOnePassWithLibxmp(const std::vector<uint8_t>& module) {
    StereoPcm pcm;
    xmp_context context = xmp_create_context();
    if (xmp_load_module_from_memory(context, module.data(), static_cast<long>(module.size())) != 0) {
        ADD_FAILURE() << "libxmp cannot load the module";
        xmp_free_context(context);
        return pcm;
    }
    xmp_start_player(context, kRenderRate, 0);
    xmp_frame_info info;
    while (xmp_play_frame(context) == 0) {
        xmp_get_frame_info(context, &info);
        if (info.loop_count > 0) break;
        const int16_t* frame = static_cast<const int16_t*>(info.buffer);
        // buffer_size counts bytes, so halving it gives the number of interleaved 16-bit samples.
        pcm.samples.insert(pcm.samples.end(), frame, frame + info.buffer_size / 2);
    }
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
    return pcm;
}

std::string FindOpenmptCommand() { return WG_OPENMPT123; }

// Wraps the text in single quotes and turns each quote into '\'' (close, escaped quote, reopen):
// it's becomes 'it'\''s'.
std::string QuoteForShell(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the command's whole stdout. A nonzero exit status records a failure, but the output read
// so far is still returned.
std::string CaptureCommand(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run: " << command;
        return output;
    }
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << "command failed: " << command;
    return output;
}

// Raw signed 16-bit stereo arrives on stdout with stderr discarded, and is decoded as
// little-endian pairs. An odd trailing byte is dropped.
StereoPcm RenderWithOpenmpt(const std::string& path, int repeats) {
    const std::string command = QuoteForShell(FindOpenmptCommand()) + " --quiet --batch --stdout --samplerate " +
                                std::to_string(kRenderRate) + " --no-float --dither 0 --repeat " + std::to_string(repeats) +
                                " -- " + QuoteForShell(path) + " 2>/dev/null";
    const std::string raw = CaptureCommand(command);
    StereoPcm pcm;
    pcm.samples.resize(raw.size() / 2);
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(static_cast<uint8_t>(raw[2 * i]) | (static_cast<uint8_t>(raw[2 * i + 1]) << 8));
    return pcm;
}

// Cuts the PCM into whole windows starting at fromSeconds and drops any partial last window. Each
// level is the mean square of (L+R)/65536 in dB, so both channels at full scale give about 0 dB.
// The 1e-20 floor makes digital silence -200 dB instead of minus infinity.
std::vector<double> MeasureWindowLevels(const StereoPcm& pcm, double windowSeconds, double fromSeconds) {
    std::vector<double> levels;
    const size_t frames = pcm.samples.size() / 2;
    const size_t window = static_cast<size_t>(windowSeconds * kRenderRate);
    for (size_t start = static_cast<size_t>(fromSeconds * kRenderRate); start + window <= frames; start += window) {
        double energy = 0.0;
        for (size_t i = start; i < start + window; ++i) {
            const double mono = (pcm.samples[2 * i] + pcm.samples[2 * i + 1]) / 65536.0;
            energy += mono * mono;
        }
        levels.push_back(10.0 * std::log10(std::max(energy / window, 1e-20)));
    }
    return levels;
}

int MeasurePeak(const StereoPcm& pcm) {
    int peak = 0;
    // Widening to int first lets -32768 count as 32768.
    for (int16_t value : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(value)));
    return peak;
}

// A file that cannot be opened yields an empty vector.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
