// The sparkle fountain: 100 spinning stars and glows that stream out behind the billboard and fade.
#pragma once

#include "scene/random_range.h"

struct Sparkle {
  float x;            // offset from the anchor, fountain units (0.3 eye units each)
  float y;            // never changes between spawns
  float driftSpeed;   // taken off x at every step
  float life;         // counts up to 1, then the sparkle is born again
  float shapeChoice;  // up to 1.0 the star, above it the glow
  float z;
  float red;  // base colour; life is taken off each channel
  float green;
  float blue;
};

inline constexpr int sparkleCount = 100;

// The ranges a sparkle is born in, field by field. The first generation drifts slower than those born again.
inline constexpr DrawnRange sparkleOffsetRange{-1.5f, 1.5f};  // x and y
inline constexpr DrawnRange startDriftRange{0.1f, 0.25f};
inline constexpr DrawnRange respawnDriftRange{0.1f, 0.3f};
inline constexpr DrawnRange sparkleLifeRange{0.1f, 1.0f};
inline constexpr DrawnRange sparkleShapeRange{0.0f, 2.0f};
inline constexpr DrawnRange sparkleDepthRange{-5.0f, -10.0f};  // given high-first, as it always was
inline constexpr DrawnRange sparkleColourRange{0.9f, 1.4f};   // each of red, green and blue
// Added to a sparkle's life at every step; at 1 it is born again.
inline constexpr float sparkleLifeStep = 0.005f;
// The spin's turn at every step of the fountain, in degrees.
inline constexpr float sparkleSpinStep = 2.0f;

extern Sparkle Sparkles[sparkleCount];
extern float sparkleSpin;  // degrees, shared by all sparkles; whole turns taken off after hours

void InitSparkles();  // after the generator has been seeded: 900 draws
void ResetSparkleFountain();  // every sparkle zeroed and the spin at 0, as a fresh process has them
void UpdateSparkles();
// One step of the fountain, drawing nothing: the sparkles move (and some are born again) and the spin turns.
void StepSparkleFountain();
// The whole cloud drawn around the anchor point as it stands.
void DrawSparkleCloud(float x, float y, float z);
// The spin one step of the fountain after `spin`.
float NextSparkleSpin(float spin);
// The colour a sparkle is drawn with: base minus life, channels at or below 0 made 0, above 1 kept.
void FadeSparkleColour(const Sparkle& sparkle, float colour[3]);
