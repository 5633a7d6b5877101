// synth_bells.cpp -- struck metal: the glockenspiel and the music box, inharmonic attack over a pure ringing loop.
#include "synth_instruments.h"

namespace {

constexpr int kBellPeriod = 32;  // frames per fundamental cycle at the sample's own rate
constexpr int kBellLoopCycles = 25;  // 25 cycles let the bar's 2.76 and 5.40 overtones land on whole cycles

}  // namespace

SynthSample SynthesiseGlockenspiel() {
    // Overtones of a free metal bar. The high ones die within the attack; what loops is the
    // fundamental with a trace of the first overtone, and the volume envelope rings it out.
    const std::vector<Partial> partials = {
        {1.00, 1.00, 1.00, 1e9, 0.0},
        {2.76, 0.42, 0.06, 2200.0, 0.7},
        {5.40, 0.30, 0.00, 800.0, 1.9},
        {8.93, 0.12, 0.00, 350.0, 2.6},
    };
    SynthSample sample = BuildPartialSample(kBellPeriod, kBellLoopCycles, 6000, partials);
    ApplyOnsetRamp(sample, 12);
    return sample;
}

SynthSample SynthesiseMusicBox() {
    // A plucked steel tine: strong fundamental, a soft octave and the tine's bright 6.27 mode at the start.
    const std::vector<Partial> partials = {
        {1.00, 1.00, 1.00, 1e9, 0.0},
        {2.00, 0.16, 0.25, 2500.0, 0.4},
        {3.00, 0.05, 0.10, 1500.0, 1.1},
        {6.28, 0.34, 0.00, 600.0, 2.2},
    };
    SynthSample sample = BuildPartialSample(kBellPeriod, kBellLoopCycles, 4000, partials);
    ApplyOnsetRamp(sample, 10);
    return sample;
}
