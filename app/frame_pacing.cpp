// Spacing frames 1000/60 ms apart where the display would show them faster.
#include "app/frame_pacing.h"

#include "platform/scene_rate.h"

namespace {

// A display reported at up to 61 Hz (59.94 Hz displays report 59 or 60) is taken as the 60 Hz the demo was made for.
constexpr int fastestUnpacedRefreshRate = 61;

// Frame n of a run is due at origin + n / 60 s, rounded down to the nanosecond: no rounding error adds up.
uint64_t MomentOfFrame(const FramePacer* pacer, uint64_t frame) {
  return pacer->origin + WalkFrameMoment(frame);
}

}  // namespace

int NeedsFramePacing(SwapPacing pacing) {
  return pacing.swapInterval == 0 || pacing.refreshRate > fastestUnpacedRefreshRate ? 1 : 0;
}

void StartFramePacer(FramePacer* pacer, int active, uint64_t now) {
  pacer->active = active;
  pacer->origin = now;
  pacer->frames = 0;
}

uint64_t NextFrameMoment(const FramePacer* pacer) {
  return pacer->active ? MomentOfFrame(pacer, pacer->frames) : 0;
}

void CountPacedFrame(FramePacer* pacer, uint64_t now) {
  pacer->frames += 1;
  if (now >= MomentOfFrame(pacer, pacer->frames + 1)) StartFramePacer(pacer, pacer->active, now);
}
