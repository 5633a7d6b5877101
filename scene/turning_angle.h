// Angles that grow by a fixed step for as long as the demo runs, kept small enough for single precision to hold
// the step: left alone, the panorama's angle stops turning after about three and a half days.
#pragma once
#include <cmath>

// `angle` + `step`, in degrees; once the sum reaches `bound`, its whole turns are taken off. The remainder is
// exact (fmod never rounds), so the angle still points the same way; below the bound the sum is the plain one.
inline float TurnAngle(float angle, float step, float bound) {
  const float turned = angle + step;
  return turned < bound ? turned : std::fmod(turned, 360.0f);
}
