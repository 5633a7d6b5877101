// music_module_test.cpp -- the stored XM module: its header and layout, and how two independent players play it.
#include "renders.h"
#include "xm_file_facts.h"

#include <xmp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <string>
#include "tests/support/test_paths.h"

namespace {

constexpr size_t kLargestModuleBytes = 200 * 1024;
constexpr double kAudibleLevelDb = -40.0;      // quieter than this over a whole window counts as silence
constexpr int kHighestPeak = 29491;            // 0.9 of full scale: headroom for louder mixers
constexpr double kEnvelopeToleranceDb = 1.5;   // per half-second window, once the players' gain difference is removed
constexpr double kEnvelopeCorrelation = 0.98;  // below this, one player is missing a voice somewhere

std::string ModulePath() { return SourcePath("resources/music.xm"); }

const std::vector<uint8_t>& ReadModuleBytes() {
    static const std::vector<uint8_t> bytes = ReadWholeFile(ModulePath());
    return bytes;
}

XmFileFacts ReadModuleFacts() {
    XmFileFacts facts;
    const std::string problem = ReadXmFileFacts(ReadModuleBytes(), facts);
    EXPECT_EQ(problem, "");
    return facts;
}

// With no cell that changes speed or tempo or leaves a pattern early, the song lasts the rows of its
// orders at speed ticks per row, each tick 2.5 / tempo seconds.
double ComputeSongSeconds(const XmFileFacts& facts) {
    EXPECT_EQ(facts.flowEffects, 0);
    int rows = 0;
    for (int order : facts.orders) rows += facts.patternRows.at(order);
    return rows * facts.speed * 2.5 / facts.tempo;
}

// "Duration...: 03:02.400" and the like from openmpt123 --info, as seconds.
double ParseClock(const std::string& text) {
    double seconds = 0.0;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ':')) seconds = seconds * 60.0 + std::stod(part);
    return seconds;
}

std::string FindInfoField(const std::string& info, const std::string& name) {
    std::istringstream lines(info);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind(name, 0) == 0) {
            const size_t colon = line.find(": ");
            return colon == std::string::npos ? "" : line.substr(colon + 2);
        }
    return "";
}

// Largest distance between two level curves once their average difference is taken out.
double MeasureLargestDeviation(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t count = std::min(a.size(), b.size());
    double offset = 0.0;
    for (size_t i = 0; i < count; ++i) offset += b[i] - a[i];
    offset /= count;
    double largest = 0.0;
    for (size_t i = 0; i < count; ++i) largest = std::max(largest, std::fabs(b[i] - a[i] - offset));
    return largest;
}

double MeasureCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t count = std::min(a.size(), b.size());
    const double meanA = std::accumulate(a.begin(), a.begin() + count, 0.0) / count;
    const double meanB = std::accumulate(b.begin(), b.begin() + count, 0.0) / count;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < count; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return ab / std::sqrt(aa * bb);
}

TEST(MusicModule, HeaderCarriesTheSongSettings) {
    const XmFileFacts facts = ReadModuleFacts();
    EXPECT_EQ(facts.signature, "Extended Module: ");
    EXPECT_EQ(facts.marker, 0x1A);
    EXPECT_EQ(facts.version, 0x0104);
    EXPECT_GE(facts.headerSize, 276u);
    EXPECT_EQ(facts.channels, 4);
    EXPECT_EQ(facts.flags & 1, 1) << "linear frequency table";
    EXPECT_EQ(facts.songLength, 32);
    EXPECT_EQ(facts.restartPosition, 0);
    EXPECT_EQ(facts.speed, 6);
    EXPECT_EQ(facts.tempo, 125);
    EXPECT_LE(ReadModuleBytes().size(), kLargestModuleBytes);
}

TEST(MusicModule, LayoutAccountsForEveryByte) {
    const XmFileFacts facts = ReadModuleFacts();
    EXPECT_EQ(facts.layoutEnd, ReadModuleBytes().size());
    EXPECT_EQ(static_cast<int>(facts.patternRows.size()), facts.patternCount);
    EXPECT_GT(facts.instrumentCount, 0);
    for (int order : facts.orders) EXPECT_LT(order, facts.patternCount);
}

// A sample clicks where it jumps: at its first frame, at the end of a one-shot, and where a loop
// wraps round. Each must be no bigger a step than the sound takes anyway.
TEST(MusicModule, SamplesStartEndAndLoopWithoutAJump) {
    const XmFileFacts facts = ReadModuleFacts();
    ASSERT_FALSE(facts.samples.empty());
    for (size_t i = 0; i < facts.samples.size(); ++i) {
        const XmFileSample& sample = facts.samples[i];
        ASSERT_GT(sample.frames.size(), 1u);
        const int quiet = sample.fullScale / 50;
        EXPECT_LE(std::abs(sample.frames.front()), quiet) << "sample " << i << " starts with a jump";
        if (sample.loopType == 0) {
            EXPECT_LE(std::abs(sample.frames.back()), quiet) << "sample " << i << " stops with a jump";
            continue;
        }
        EXPECT_EQ(sample.loopType, 1) << "sample " << i;
        ASSERT_GT(sample.loopLength, 1u);
        const size_t first = sample.loopStart, last = sample.loopStart + sample.loopLength - 1;
        int largestStep = 0;
        for (size_t n = first + 1; n <= last; ++n) largestStep = std::max(largestStep, std::abs(sample.frames[n] - sample.frames[n - 1]));
        EXPECT_LE(std::abs(sample.frames[first] - sample.frames[last]), largestStep) << "sample " << i << " loop seam";
    }
}

TEST(MusicModule, LibxmpAndOpenmptAgreeOnTheSong) {
    const XmFileFacts facts = ReadModuleFacts();
    const double expectedSeconds = ComputeSongSeconds(facts);

    xmp_context context = xmp_create_context();
    ASSERT_EQ(xmp_load_module_from_memory(context, ReadModuleBytes().data(), static_cast<long>(ReadModuleBytes().size())), 0);
    xmp_module_info module;
    xmp_get_module_info(context, &module);
    xmp_start_player(context, kRenderRate, 0);
    xmp_frame_info frame;
    xmp_get_frame_info(context, &frame);
    const struct {
        const char* what;
        int libxmp;
        int file;
    } fields[] = {
        {"channels", module.mod->chn, facts.channels},
        {"orders", module.mod->len, facts.songLength},
        {"restart position", module.mod->rst, facts.restartPosition},
        {"speed", module.mod->spd, facts.speed},
        {"tempo", module.mod->bpm, facts.tempo},
    };
    for (const auto& field : fields) EXPECT_EQ(field.libxmp, field.file) << field.what;
    EXPECT_NEAR(frame.total_time / 1000.0, expectedSeconds, 0.02);
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);

    // openmpt123 reports no speed or tempo; its duration, set against the header's rows, speed and
    // tempo, is what witnesses them.
    const std::string info = CaptureCommand(QuoteForShell(FindOpenmptCommand()) + " --info -- " + QuoteForShell(ModulePath()) + " 2>&1");
    EXPECT_EQ(FindInfoField(info, "Channels"), std::to_string(facts.channels)) << info;
    EXPECT_EQ(FindInfoField(info, "Orders"), std::to_string(facts.songLength)) << info;
    ASSERT_NE(FindInfoField(info, "Duration"), "") << info;
    EXPECT_NEAR(ParseClock(FindInfoField(info, "Duration")), expectedSeconds, 0.05);
}

TEST(MusicModule, LibxmpRenderIsAudibleThroughoutAndBelowFullScale) {
    const StereoPcm pcm = RenderOnePassWithLibxmp(ReadModuleBytes());
    EXPECT_NEAR(pcm.Seconds(), ComputeSongSeconds(ReadModuleFacts()), 0.05);
    const std::vector<double> levels = MeasureWindowLevels(pcm, 2.0);
    ASSERT_GT(levels.size(), 50u);
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_GT(levels[i], kAudibleLevelDb) << "window from " << 2 * i << " s";
    EXPECT_LE(MeasurePeak(pcm), kHighestPeak);
}

TEST(MusicModule, BothPlayersRenderTheSameLoudnessEnvelope) {
    const StereoPcm libxmp = RenderOnePassWithLibxmp(ReadModuleBytes());
    const StereoPcm openmpt = RenderWithOpenmpt(ModulePath(), 0);
    EXPECT_NEAR(openmpt.Seconds(), libxmp.Seconds(), 0.5);
    const std::vector<double> a = MeasureWindowLevels(libxmp, 0.5), b = MeasureWindowLevels(openmpt, 0.5);
    ASSERT_GT(std::min(a.size(), b.size()), 300u);
    EXPECT_LE(MeasureLargestDeviation(a, b), kEnvelopeToleranceDb);
    EXPECT_GE(MeasureCorrelation(a, b), kEnvelopeCorrelation);
    EXPECT_LE(MeasurePeak(openmpt), kHighestPeak);
}

TEST(MusicModule, SongPlaysOnFromTheRestartPositionAfterItsEnd) {
    const XmFileFacts facts = ReadModuleFacts();
    const double songSeconds = ComputeSongSeconds(facts);
    xmp_context context = xmp_create_context();
    ASSERT_EQ(xmp_load_module_from_memory(context, ReadModuleBytes().data(), static_cast<long>(ReadModuleBytes().size())), 0);
    xmp_start_player(context, kRenderRate, 0);
    StereoPcm played;
    double loopedAt = -1.0;
    xmp_frame_info frame;
    while (xmp_play_frame(context) == 0) {
        xmp_get_frame_info(context, &frame);
        if (frame.loop_count > 0 && loopedAt < 0.0) {
            loopedAt = played.Seconds();
            EXPECT_EQ(frame.pos, facts.restartPosition);
            EXPECT_EQ(frame.row, 0);
        }
        if (loopedAt >= 0.0 && played.Seconds() > loopedAt + 10.0) break;
        const int16_t* samples = static_cast<const int16_t*>(frame.buffer);
        played.samples.insert(played.samples.end(), samples, samples + frame.buffer_size / 2);
    }
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
    ASSERT_GE(loopedAt, 0.0) << "the song never came round again";
    EXPECT_NEAR(loopedAt, songSeconds, 0.05);

    // Once the last notes of the previous pass have rung out, the second pass sounds like the first.
    const std::vector<double> first = MeasureWindowLevels(played, 0.5, 2.0), second = MeasureWindowLevels(played, 0.5, loopedAt + 2.0);
    ASSERT_GE(second.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_GT(second[i], kAudibleLevelDb);
        EXPECT_NEAR(second[i], first[i], kEnvelopeToleranceDb) << "window from " << 2.0 + i * 0.5 << " s into the pass";
    }

    // openmpt123 asked for one repeat plays the song twice, the second time like the first.
    const StereoPcm twice = RenderWithOpenmpt(ModulePath(), 1);
    EXPECT_NEAR(twice.Seconds(), 2 * songSeconds, 0.5);
    const std::vector<double> again = MeasureWindowLevels(twice, 0.5, songSeconds + 2.0), once = MeasureWindowLevels(twice, 0.5, 2.0);
    ASSERT_GE(again.size(), 12u);
    for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(again[i], once[i], kEnvelopeToleranceDb);
}

}  // namespace
