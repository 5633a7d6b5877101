// Random values in a range, drawn from the runtime's generator in the order the scene elements need them.
#include "scene/random_range.h"

#include "platform/random.h"

float RandomRange(float low, float high) {
  const float fraction = float(NextStandardRandom()) / float(standardRandomMax);
  return low + fraction * (high - low);
}
