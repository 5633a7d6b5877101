// The launcher's hit areas for the page, which lands a finger's tap on the label nearest to it.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "launcher/launcher_layout.h"

extern "C" {

// The number of areas, then left, top, right and bottom of each, in the launcher window's pixels.
const int32_t* WebTouchTargets() {
  static constexpr PaintRect areas[] = {runArea, exitArea, closeBoxArea, fullscreenArea, windowedArea};
  static int32_t targets[1 + 4 * std::size(areas)];
  targets[0] = int32_t(std::size(areas));
  for (size_t i = 0; i < std::size(areas); ++i) {
    targets[1 + 4 * i] = areas[i].left;
    targets[2 + 4 * i] = areas[i].top;
    targets[3 + 4 * i] = areas[i].right;
    targets[4 + 4 * i] = areas[i].bottom;
  }
  return targets;
}

}  // extern "C"
