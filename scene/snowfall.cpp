// The snowfall: four depth layers of 100 flakes that drift right, sway and fall in front of the panorama.
// PLACEHOLDER until the band work lands: defines the state, draws nothing.
#include "scene/snowfall.h"

Snowflake Snowflakes[snowLayerCount * flakesPerLayer];
float projectedPoint[3];

void InitSnowfall() {}
void DrawSnowfall() {}
void MoveSnowflakes() {}
void DrawSnowflakes() {}
void ProjectToWindow(float, float, float) {}
