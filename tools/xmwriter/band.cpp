// band.cpp -- builds the band: synthesised samples with their envelopes, fadeouts and stereo places.
#include "band.h"

#include "synth_instruments.h"

#include <string>

namespace {

constexpr double kSamplePeak = 0.9;  // headroom left in each sample; the mix balance lives in the score

XmEnvelope MakeEnvelope(std::vector<XmEnvelopePoint> points, int sustainPoint = -1) {
    XmEnvelope envelope;
    envelope.points = std::move(points);
    envelope.sustainPoint = sustainPoint;
    return envelope;
}

XmInstrument MakeInstrument(const std::string& name, const SynthSample& sound, uint8_t panning, XmEnvelope envelope, uint16_t fadeout) {
    XmInstrument instrument;
    instrument.name = name;
    instrument.sample = QuantiseSample(sound, name, kSamplePeak, panning);
    instrument.volumeEnvelope = std::move(envelope);
    instrument.fadeout = fadeout;
    return instrument;
}

}  // namespace

bool HoldsUntilReleased(int instrument) { return instrument == kSoftLead || instrument == kWarmPad; }

std::vector<XmInstrument> MakeBand() {
    // Envelope ticks are 20 ms at tempo 125. Struck sounds decay to silence on their own; the
    // lead and pad hold at a sustain point until a key-off, then fall away.
    std::vector<XmInstrument> band(kBandInstrumentCount);
    band[kGlockenspiel - 1] =
        MakeInstrument("Glockenspiel", SynthesiseGlockenspiel(), 112,
                       MakeEnvelope({{0, 64}, {3, 58}, {10, 44}, {25, 29}, {50, 15}, {90, 6}, {150, 0}}), 0);
    band[kMusicBox - 1] =
        MakeInstrument("Music box", SynthesiseMusicBox(), 150,
                       MakeEnvelope({{0, 64}, {4, 50}, {12, 34}, {30, 17}, {60, 6}, {100, 0}}), 0);
    band[kSoftLead - 1] =
        MakeInstrument("Soft lead", SynthesiseSoftLead(), 116,
                       MakeEnvelope({{0, 30}, {3, 64}, {9, 54}, {16, 28}, {26, 0}}, 2), 0x0600);
    band[kWarmPad - 1] =
        MakeInstrument("Warm pad", SynthesiseWarmPad(), 148,
                       MakeEnvelope({{0, 0}, {8, 44}, {20, 58}, {34, 24}, {50, 0}}, 2), 0x0400);
    band[kPluckedBass - 1] =
        MakeInstrument("Plucked bass", SynthesisePluckedBass(), 128,
                       MakeEnvelope({{0, 64}, {8, 54}, {30, 40}, {80, 22}, {160, 8}, {240, 0}}), 0x0C00);
    band[kSleighBells - 1] = MakeInstrument("Sleigh bells", SynthesiseSleighBells(), 148, XmEnvelope{}, 0);
    band[kKickDrum - 1] = MakeInstrument("Kick drum", SynthesiseKickDrum(), 128, XmEnvelope{}, 0);
    band[kBrushSnare - 1] = MakeInstrument("Brush snare", SynthesiseBrushSnare(), 120, XmEnvelope{}, 0);
    return band;
}
