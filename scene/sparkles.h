// The sparkle fountain: 100 spinning stars and glows that stream out behind the billboard and fade.
#pragma once

struct Sparkle {
  float x;
  float y;
  float driftSpeed;
  float life;
  float shapeChoice;  // up to 1.0 the star, above it the glow
  float z;
  float red;
  float green;
  float blue;
};

inline constexpr int sparkleCount = 100;

extern Sparkle Sparkles[sparkleCount];
extern float sparkleSpin;

void InitSparkles();
void UpdateSparkles();
void DrawSparkleFountain(float x, float y, float z);
