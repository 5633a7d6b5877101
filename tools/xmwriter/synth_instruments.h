// synth_instruments.h -- the synthesised sounds of the band, one function per instrument.
#pragma once

#include "synth_tools.h"

SynthSample SynthesiseGlockenspiel();
SynthSample SynthesiseMusicBox();
SynthSample SynthesiseSoftLead();
SynthSample SynthesiseWarmPad();
SynthSample SynthesisePluckedBass();
SynthSample SynthesiseSleighBells();
SynthSample SynthesiseKickDrum();
SynthSample SynthesiseBrushSnare();
