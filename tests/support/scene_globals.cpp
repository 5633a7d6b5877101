// Test support: the scene's process-wide variables put back to their values at process start.
#include "tests/support/scene_globals.h"

#include <algorithm>

#include "scene/frame_rate.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"
#include "scene/snowfall.h"
#include "scene/sparkles.h"

void ResetSceneGlobals() {
  panoramaAngle = 0.0f;
  // The greeting and the frame-rate counter are restored whole from their saved start values, not
  // field by field.
  greeting = greetingAtStart;
  frameRate = frameRateAtStart;
  showFrameRate = 0;
  musicStarted = 0;
  sceneStepCount = 0;
  sceneMonth = 0;
  sceneDay = 0;
  // Every flake, projected point and sparkle becomes a value-initialised element.
  std::fill(std::begin(Snowflakes), std::end(Snowflakes), Snowflake{});
  std::fill(std::begin(projectedPoint), std::end(projectedPoint), 0.0f);
  std::fill(std::begin(Sparkles), std::end(Sparkles), Sparkle{});
  sparkleSpin = 0.0f;
}
