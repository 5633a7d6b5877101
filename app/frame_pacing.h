// Spacing frames 1000/60 ms apart where the display would show them faster: the scene takes 60 steps a second
// (app/scene_pace.h), and a frame drawn sooner than its next step is due would show it where the last one did.
#pragma once
#include <cstdint>

#include "platform/gl_surface.h"

struct FramePacer {
  int active;         // 1: the loop spaces the frames; 0: the display's swaps do
  uint64_t origin;    // precise-clock moment at which the current run of frames began
  uint64_t frames;    // frames drawn since then
};

// 1 when swaps are not held to a display of about 60 Hz: the driver refused the swap interval, or the display
// refreshes faster. A display of about 60 Hz or less, or one that does not say, is left to pace the frames.
int NeedsFramePacing(SwapPacing pacing);
void StartFramePacer(FramePacer* pacer, int active, uint64_t now);
// The moment the next frame is due; a pacer that is not active has every frame due at once.
uint64_t NextFrameMoment(const FramePacer* pacer);
// Counts the frame just drawn. The deadline carries over, so the frames keep an exact average spacing and a
// frame drawn a little late is made up by the next; one late by a whole period or more starts a new run from
// now, so that no burst of frames follows a stall (or a minimised stretch).
void CountPacedFrame(FramePacer* pacer, uint64_t now);
