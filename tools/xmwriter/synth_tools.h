// synth_tools.h -- shared pieces of the sample synthesis: sample record, partial sums, noise, filters, tuning.
#pragma once

#include "xm_module.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr double kMiddleC = 261.6255653;  // Hz; XM note C-4 is made to sound at this pitch
constexpr double kPi = 3.14159265358979323846;

// A sample as synthesised, before quantisation. rateAtMiddleC is the playback rate at which the
// sample sounds right for note C-4; for pitched samples it is kMiddleC times the period in frames.
struct SynthSample {
    std::vector<double> frames;
    size_t loopStart = 0;
    size_t loopLength = 0;  // 0: one-shot
    double rateAtMiddleC = 8363.0;
};

// One sine component of a struck or blown tone. Its amplitude falls from `amplitude` towards
// `amplitude * sustain` with time constant `decayFrames`, reaching the sustained level exactly
// where the loop begins so the looped part is stationary.
struct Partial {
    double ratio = 1.0;  // frequency relative to the fundamental (quantised to whole cycles per loop)
    double amplitude = 1.0;
    double sustain = 0.0;
    double decayFrames = 1000.0;
    double phase = 0.0;  // radians
};

// Sums partials over an attack of attackFrames followed by one loop of loopCycles fundamental periods.
SynthSample BuildPartialSample(int periodFrames, int loopCycles, size_t attackFrames, const std::vector<Partial>& partials);

// Raises the first onsetFrames frames from silence with a raised-cosine ramp, so the sample starts without a click.
void ApplyOnsetRamp(SynthSample& sample, size_t onsetFrames);

// Lowers the last tailFrames frames of a one-shot sample smoothly to silence.
void ApplyTailFade(SynthSample& sample, size_t tailFrames);

// Deterministic white noise in [-1, 1] (xorshift32); the same seed always gives the same sound.
struct NoiseSource {
    uint32_t state = 0x12345678u;
};
double NextNoise(NoiseSource& noise);

// Second-order band-pass filter (constant peak gain), run frame by frame.
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
BandPass MakeBandPass(double centreHz, double q, double rate);
double RunBandPass(BandPass& filter, double input);

// Scales to a peak of peakFraction of full scale, rounds to 16 bits and sets the relative note and
// finetune from rateAtMiddleC (C-4 plays at 8363 Hz with both at zero, on the linear table).
XmSample QuantiseSample(const SynthSample& sample, const std::string& name, double peakFraction, uint8_t panning);
