// synth_voices.cpp -- sustained voices: a soft breathy lead and a slowly beating warm pad.
#include "synth_instruments.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVoicePeriod = 32;

}  // namespace

SynthSample SynthesiseSoftLead() {
    // Flute-like: few harmonics, a little extra octave and breath noise while the tone speaks.
    const std::vector<Partial> partials = {
        {1.0, 1.00, 1.00, 1e9, 0.0},
        {2.0, 0.40, 0.50, 700.0, 0.3},
        {3.0, 0.10, 0.80, 700.0, 0.9},
        {4.0, 0.04, 1.00, 1e9, 1.7},
        {5.0, 0.02, 1.00, 1e9, 2.3},
    };
    const size_t attackFrames = 2400;
    SynthSample sample = BuildPartialSample(kVoicePeriod, 4, attackFrames, partials);
    NoiseSource noise{0x51ED1EADu};
    BandPass breath = MakeBandPass(3.0 / kVoicePeriod, 1.2, 1.0);
    for (size_t n = 0; n < attackFrames; ++n) {
        const double window = 0.5 + 0.5 * std::cos(kPi * static_cast<double>(n) / attackFrames);
        sample.frames[n] += 0.35 * window * std::exp(-static_cast<double>(n) / 500.0) * RunBandPass(breath, NextNoise(noise));
    }
    ApplyOnsetRamp(sample, 200);
    return sample;
}

SynthSample SynthesiseWarmPad() {
    // Three slightly detuned soft saws (199, 200 and 201 cycles per loop) beat slowly against each
    // other; the whole sample is one loop, and the envelope gives the slow swell.
    const int loopCycles = 200;
    std::vector<Partial> partials;
    NoiseSource phases{0x0BADCAFEu};
    for (int detune = -1; detune <= 1; ++detune) {
        for (int harmonic = 1; harmonic <= 8; ++harmonic) {
            const double ratio = harmonic * static_cast<double>(loopCycles + detune) / loopCycles;
            const double amplitude = 1.0 / std::pow(harmonic, 1.6);
            partials.push_back({ratio, amplitude, 1.0, 1e9, kPi * (1.0 + NextNoise(phases))});
        }
    }
    SynthSample sample = BuildPartialSample(kVoicePeriod, loopCycles, 0, partials);
    // The loop is the whole sample, so it may start anywhere in it: start where it rises through
    // zero, so the very first frame is silent too.
    size_t start = 0;
    double quietest = 1e9;
    for (size_t n = 1; n < sample.frames.size(); ++n)
        if (sample.frames[n - 1] < 0.0 && sample.frames[n] >= 0.0 && sample.frames[n] < quietest) {
            quietest = sample.frames[n];
            start = n;
        }
    std::rotate(sample.frames.begin(), sample.frames.begin() + static_cast<long>(start), sample.frames.end());
    return sample;
}
