// The snowfall: four depth layers of 100 flakes that drift right, sway and fall in front of the panorama.
#pragma once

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

extern Snowflake Snowflakes[snowLayerCount * flakesPerLayer];
extern float projectedPoint[3];  // window x, y and depth of the last point ProjectToWindow projected

void InitSnowfall();
void DrawSnowfall();
void MoveSnowflakes();
void DrawSnowflakes();
void ProjectToWindow(float x, float y, float z);
