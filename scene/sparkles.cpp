// The sparkle fountain. PLACEHOLDER until the greeting work lands: defines the state, draws nothing.
#include "scene/sparkles.h"

Sparkle Sparkles[sparkleCount];
float sparkleSpin = 0.0f;

void InitSparkles() {}
void UpdateSparkles() {}
void DrawSparkleFountain(float, float, float) {}
