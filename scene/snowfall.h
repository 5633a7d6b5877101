// The snowfall: four depth layers of 100 flakes that drift right, sway and fall in front of the panorama.
#pragma once

#include "scene/random_range.h"

struct Snowflake {
  float x;
  float y;
  float swayAmplitude;
  float swayPhase;  // fed to the sine as radians, wrapped at 360
  float swayStep;
  float fallSpeed;
};

inline constexpr int snowLayerCount = 4;
inline constexpr int flakesPerLayer = 100;

// Each layer's constants, layer 1 (the farthest) first. Start ranges are symmetric about 0 in x and y.
// The wrap values sit just inside the view's edges at the layer's depth; layer 4 starts over +-50 in y but wraps
// to +-40 on purpose.
struct SnowLayer {
  float startX;
  float startY;
  float fallLow;
  float fallHigh;
  float wrapX;
  float wrapY;
};

// Every flake's sway is drawn from the same ranges, whatever its layer.
inline constexpr DrawnRange swayAmplitudeRange{0.01f, 0.1f};
inline constexpr DrawnRange swayPhaseRange{0.0f, 360.0f};
inline constexpr DrawnRange swayStepRange{0.01f, 0.05f};

inline constexpr SnowLayer snowLayers[snowLayerCount] = {
    {95.0f, 70.0f, 0.1f, 0.15f, 95.0f, 70.0f},
    {80.0f, 60.0f, 0.15f, 0.2f, 80.0f, 60.0f},
    {65.0f, 50.0f, 0.2f, 0.23f, 65.0f, 50.0f},
    {55.0f, 50.0f, 0.23f, 0.25f, 55.0f, 40.0f},
};

extern Snowflake Snowflakes[snowLayerCount * flakesPerLayer];
extern float projectedPoint[3];  // window x, y and depth of the last point ProjectToWindow projected

void InitSnowfall();  // after the generator is seeded: 2400 draws, layer by layer, flake by flake, field by field
void ResetSnowfall();  // every flake and the last projection zeroed, as a fresh process has them
// Every flake where it stands, in the band viewport. Leaves blending on with (GL_SRC_COLOR, GL_ONE), 2D texturing
// on, depth test and lighting off, the colour white and the glow bound.
void DrawSnowfall();
// One step of every flake, drawing nothing. It expects what DrawSnowfall expects (the band viewport, the modelview
// at identity), since the flakes wrap where they leave the view, and leaves both as it found them.
void StepSnowfall();
// The two halves of a pass, run by StepSnowfall and DrawSnowfall under the pass's own frame.
void MoveSnowflakes();
void DrawSnowflakes();
// Window coordinates of a point under the viewport and matrices in force, into projectedPoint.
void ProjectToWindow(float x, float y, float z);
