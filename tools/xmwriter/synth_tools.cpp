// synth_tools.cpp -- partial sums, noise, filters and the conversion of synthesised sound to XM sample frames.
#include "synth_tools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kXmMiddleCRate = 8363.0;  // playback rate of C-4 with relative note and finetune zero

}  // namespace

// The frames are laid out as attackFrames of decaying attack, then a loop of periodFrames *
// loopCycles frames starting at attackFrames. Played at rateAtMiddleC, one period of periodFrames
// frames repeats kMiddleC times a second.
SynthSample BuildPartialSample(int periodFrames, int loopCycles, size_t attackFrames, const std::vector<Partial>& partials) {
    SynthSample sample;
    const size_t loopFrames = static_cast<size_t>(periodFrames) * loopCycles;
    sample.frames.assign(attackFrames + loopFrames, 0.0);
    sample.loopStart = attackFrames;
    sample.loopLength = loopFrames;
    sample.rateAtMiddleC = kMiddleC * periodFrames;
    for (const Partial& partial : partials) {
        // Whole cycles per loop keep every partial continuous across the loop seam.
        const double cycles = std::round(partial.ratio * loopCycles);
        // This skips partials that round to no cycles, and those at or above half the loop's
        // frames, which would need half a cycle or more per frame. For a 32-frame period over 25
        // cycles, that limit is 400 cycles, ratio 16.
        if (cycles < 1.0 || cycles >= loopFrames / 2.0) continue;
        // The same phase step runs through the attack and the loop, so the attack flows into the
        // loop without a jump.
        const double step = 2.0 * kPi * cycles / static_cast<double>(loopFrames);
        for (size_t n = 0; n < sample.frames.size(); ++n) {
            double level = partial.sustain;
            if (n < attackFrames) {
                // The decaying part is shaped by a raised cosine so that it meets the sustained
                // level at the loop start with zero slope.
                const double window = 0.5 + 0.5 * std::cos(kPi * static_cast<double>(n) / attackFrames);
                // At n = 0 the window and the exponential are both 1, so the level is 1. Towards
                // attackFrames the window falls to 0 and the level settles to sustain.
                level += (1.0 - partial.sustain) * std::exp(-static_cast<double>(n) / partial.decayFrames) * window;
            }
            sample.frames[n] += partial.amplitude * level * std::sin(step * static_cast<double>(n) + partial.phase);
        }
    }
    return sample;
}

void ApplyOnsetRamp(SynthSample& sample, size_t onsetFrames) {
    // The count is clamped to the sample's size. The gain rises from 0 at the first frame towards
    // 1.
    onsetFrames = std::min(onsetFrames, sample.frames.size());
    for (size_t n = 0; n < onsetFrames; ++n) {
        const double x = static_cast<double>(n) / onsetFrames;
        sample.frames[n] *= 0.5 - 0.5 * std::cos(kPi * x);
    }
}

void ApplyTailFade(SynthSample& sample, size_t tailFrames) {
    const size_t size = sample.frames.size();
    tailFrames = std::min(tailFrames, size);
    for (size_t i = 0; i < tailFrames; ++i) {
        const double x = static_cast<double>(i + 1) / tailFrames;  // 1/tail .. 1, the last frame reaches 0
        sample.frames[size - tailFrames + i] *= 0.5 + 0.5 * std::cos(kPi * x);
    }
}

// A 32-bit xorshift with shifts 13, 17 and 5; the same seed always gives the same sequence.
double NextNoise(NoiseSource& noise) {
    uint32_t x = noise.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    noise.state = x;
    // Divides by half of 2^32 - 1, mapping the full unsigned range onto -1..1.
    return static_cast<double>(x) / 2147483647.5 - 1.0;
}

// A biquad band-pass whose b1 term is zero and whose gain at centreHz is 1. A higher q narrows the
// band.
BandPass MakeBandPass(double centreHz, double q, double rate) {
    const double w = 2.0 * kPi * centreHz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    BandPass filter;
    filter.b0 = alpha / a0;
    filter.b2 = -alpha / a0;
    filter.a1 = -2.0 * std::cos(w) / a0;
    filter.a2 = (1.0 - alpha) / a0;
    return filter;
}

double RunBandPass(BandPass& filter, double input) {
    // Direct form I. Because b1 is zero, x1 only carries the input along into x2 for the next
    // call.
    const double output = filter.b0 * input + filter.b2 * filter.x2 - filter.a1 * filter.y1 - filter.a2 * filter.y2;
    filter.x2 = filter.x1;
    filter.x1 = input;
    filter.y2 = filter.y1;
    filter.y1 = output;
    return output;
}

XmSample QuantiseSample(const SynthSample& sample, const std::string& name, double peakFraction, uint8_t panning) {
    double peak = 0.0;
    for (double value : sample.frames) peak = std::max(peak, std::fabs(value));
    if (peak <= 0.0) throw std::runtime_error("silent sample: " + name);
    // Scales so the loudest frame lands at peakFraction of full 16-bit scale. The clamp holds any
    // rounding within range.
    const double scale = peakFraction * 32767.0 / peak;
    XmSample out;
    out.name = name;
    out.data.reserve(sample.frames.size());
    for (double value : sample.frames)
        out.data.push_back(static_cast<int16_t>(std::lround(std::clamp(value * scale, -32767.0, 32767.0))));
    out.loopStart = static_cast<uint32_t>(sample.loopStart);
    out.loopLength = static_cast<uint32_t>(sample.loopLength);
    out.panning = panning;
    // Relative note plus finetune/128 semitones moves C-4 from 8363 Hz to the sample's own rate.
    const double semitones = 12.0 * std::log2(sample.rateAtMiddleC / kXmMiddleCRate);
    const double whole = std::round(semitones);
    const double fine = std::round((semitones - whole) * 128.0);
    // Relative notes outside this range do not fit the signed byte stored below, so the conversion
    // throws.
    if (whole < -96 || whole > 95) throw std::runtime_error("sample rate out of tuning range: " + name);
    out.relativeNote = static_cast<int8_t>(whole);
    out.finetune = static_cast<int8_t>(std::clamp(fine, -128.0, 127.0));
    return out;
}
