// synth_percussion.cpp -- one-shot percussion: sleigh bells, a soft kick and a brushed snare.
#include "synth_instruments.h"

#include <cmath>

namespace {

constexpr double kSleighRate = 32000.0;
constexpr double kKickRate = 16000.0;
constexpr double kSnareRate = 24000.0;

double DrawUniform(NoiseSource& noise, double low, double high) { return low + (high - low) * 0.5 * (NextNoise(noise) + 1.0); }

}  // namespace

SynthSample SynthesiseSleighBells() {
    // A strap of small bells shaken once: each bell is struck a few times within the first
    // tenth of a second and rings with three inharmonic modes, over a short hiss of metal.
    SynthSample sample;
    sample.rateAtMiddleC = kSleighRate;
    const size_t frames = static_cast<size_t>(0.30 * kSleighRate);
    sample.frames.assign(frames, 0.0);
    NoiseSource noise{0x5EED0001u};
    const double modes[3] = {1.0, 1.58, 2.31};
    const double modeLevels[3] = {1.0, 0.55, 0.35};
    for (int bell = 0; bell < 12; ++bell) {
        const double base = DrawUniform(noise, 2300.0, 5000.0);
        const double decay = DrawUniform(noise, 0.020, 0.055);
        const int strikes = 2 + (bell % 2);
        for (int strike = 0; strike < strikes; ++strike) {
            const double onset = strike == 0 ? DrawUniform(noise, 0.0, 0.025) : DrawUniform(noise, 0.035, 0.110);
            const double level = (strike == 0 ? 1.0 : 0.45) * DrawUniform(noise, 0.5, 1.0);
            for (int mode = 0; mode < 3; ++mode) {
                const double frequency = base * modes[mode];
                const double phase = DrawUniform(noise, 0.0, 2.0 * kPi);
                for (size_t n = static_cast<size_t>(onset * kSleighRate); n < frames; ++n) {
                    const double t = n / kSleighRate - onset;
                    sample.frames[n] += level * modeLevels[mode] * std::exp(-t * (1.0 + 0.5 * mode) / decay) *
                                        std::sin(2.0 * kPi * frequency * t + phase);
                }
            }
        }
    }
    BandPass hiss = MakeBandPass(7500.0, 0.8, kSleighRate);
    for (size_t n = 0; n < frames; ++n) {
        const double t = n / kSleighRate;
        sample.frames[n] += 2.5 * std::exp(-t / 0.018) * RunBandPass(hiss, NextNoise(noise));
    }
    ApplyOnsetRamp(sample, 24);
    ApplyTailFade(sample, static_cast<size_t>(0.05 * kSleighRate));
    return sample;
}

SynthSample SynthesiseKickDrum() {
    // A sine whose pitch drops quickly from about 140 Hz to 48 Hz, with a faint beater click.
    SynthSample sample;
    sample.rateAtMiddleC = kKickRate;
    const size_t frames = static_cast<size_t>(0.30 * kKickRate);
    sample.frames.assign(frames, 0.0);
    NoiseSource noise{0x5EED0002u};
    BandPass click = MakeBandPass(1600.0, 0.9, kKickRate);
    double phase = 0.0;
    for (size_t n = 0; n < frames; ++n) {
        const double t = n / kKickRate;
        const double frequency = 48.0 + 92.0 * std::exp(-t / 0.030);
        phase += 2.0 * kPi * frequency / kKickRate;
        sample.frames[n] = std::exp(-t / 0.120) * std::sin(phase) + 0.5 * std::exp(-t / 0.004) * RunBandPass(click, NextNoise(noise));
    }
    ApplyOnsetRamp(sample, 16);
    ApplyTailFade(sample, static_cast<size_t>(0.06 * kKickRate));
    return sample;
}

SynthSample SynthesiseBrushSnare() {
    // Mostly filtered noise with a short low body: a light brush on a snare rather than a crack.
    SynthSample sample;
    sample.rateAtMiddleC = kSnareRate;
    const size_t frames = static_cast<size_t>(0.22 * kSnareRate);
    sample.frames.assign(frames, 0.0);
    NoiseSource noise{0x5EED0003u};
    BandPass low = MakeBandPass(2200.0, 0.7, kSnareRate);
    BandPass high = MakeBandPass(6000.0, 0.9, kSnareRate);
    for (size_t n = 0; n < frames; ++n) {
        const double t = n / kSnareRate;
        const double white = NextNoise(noise);
        const double body = 0.45 * std::exp(-t / 0.025) * std::sin(2.0 * kPi * 185.0 * t);
        sample.frames[n] = std::exp(-t / 0.050) * (RunBandPass(low, white) + 0.6 * RunBandPass(high, white)) + body;
    }
    ApplyOnsetRamp(sample, 20);
    ApplyTailFade(sample, static_cast<size_t>(0.05 * kSnareRate));
    return sample;
}
