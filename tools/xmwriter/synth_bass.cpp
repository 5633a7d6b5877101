// synth_bass.cpp -- a round plucked bass: bright harmonics at the pluck that settle into a mellow loop.
#include "synth_instruments.h"

#include <cmath>

namespace {

constexpr int kBassPeriod = 128;  // a long period leaves room for the pluck's upper harmonics

}  // namespace

SynthSample SynthesisePluckedBass() {
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= 24; ++harmonic) {
        Partial partial;
        partial.ratio = harmonic;
        partial.amplitude = 1.0 / std::pow(harmonic, 1.1);
        partial.sustain = harmonic == 1 ? 1.0 : harmonic == 2 ? 0.55 : harmonic == 3 ? 0.30 : harmonic == 4 ? 0.12 : 0.0;
        partial.decayFrames = 2600.0 / std::pow(harmonic, 0.9);
        partial.phase = 0.0;
        partials.push_back(partial);
    }
    SynthSample sample = BuildPartialSample(kBassPeriod, 1, 3000, partials);
    ApplyOnsetRamp(sample, 24);
    return sample;
}
