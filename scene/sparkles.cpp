// The sparkle fountain: 100 spinning stars and glows that stream out behind the billboard and fade.
#include "scene/sparkles.h"

#include <algorithm>
#include <iterator>

#include "platform/gl.h"
#include "scene/quad_batch.h"
#include "scene/random_range.h"
#include "scene/scene_textures.h"
#include "scene/turning_angle.h"

Sparkle Sparkles[sparkleCount];
float sparkleSpin = 0.0f;

namespace {

// 2^20 degrees lies past the 864,000 of a first hour at 60 frames a second with the billboard drawn twice in
// every frame, which therefore spins exactly as the plain sum does; below 2^24 every step of 2 is exact.
constexpr float spinBound = 1048576.0f;
constexpr float fountainScale = 0.3f;
constexpr float sparkleHalfSize = 1.1f;
constexpr float starUpTo = 1.0f;  // shapeChoice from 0 to 2: the star takes 1.0 itself

// One draw per field, in field order: a run repeats from its seed only if this order holds.
void SpawnSparkle(Sparkle& sparkle, DrawnRange drift) {
  sparkle.x = RandomRange(sparkleOffsetRange);
  sparkle.y = RandomRange(sparkleOffsetRange);
  sparkle.driftSpeed = RandomRange(drift);
  sparkle.life = RandomRange(sparkleLifeRange);
  sparkle.shapeChoice = RandomRange(sparkleShapeRange);
  sparkle.z = RandomRange(sparkleDepthRange);
  sparkle.red = RandomRange(sparkleColourRange);
  sparkle.green = RandomRange(sparkleColourRange);
  sparkle.blue = RandomRange(sparkleColourRange);
}

float FadeChannel(float base, float life) {
  const float value = base - life;
  return value <= 0.0f ? 0.0f : value;
}

}  // namespace

void InitSparkles() {
  for (Sparkle& sparkle : Sparkles) SpawnSparkle(sparkle, startDriftRange);
}

void ResetSparkleFountain() {
  std::fill(std::begin(Sparkles), std::end(Sparkles), Sparkle{});
  sparkleSpin = 0.0f;
}

void UpdateSparkles() {
  for (Sparkle& sparkle : Sparkles) {
    sparkle.x = sparkle.x - sparkle.driftSpeed;
    sparkle.life = sparkle.life + sparkleLifeStep;
    if (sparkle.life >= 1.0f) SpawnSparkle(sparkle, respawnDriftRange);
  }
}

void FadeSparkleColour(const Sparkle& sparkle, float colour[3]) {
  colour[0] = FadeChannel(sparkle.red, sparkle.life);
  colour[1] = FadeChannel(sparkle.green, sparkle.life);
  colour[2] = FadeChannel(sparkle.blue, sparkle.life);
}

void StepSparkleFountain() {
  UpdateSparkles();
  sparkleSpin = NextSparkleSpin(sparkleSpin);
}

void DrawSparkleCloud(float x, float y, float z) {
  glPushMatrix();
  glTranslatef(x, y, z);
  glScalef(fountainScale, fountainScale, fountainScale);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_COLOR, GL_ONE);  // each sparkle adds its colour, weighted by itself: the order cannot show
  // Each sparkle's matrix (the fountain's frame, moved to the sparkle and turned by the spin) is formed here as
  // glTranslatef and glRotatef would form it, and the whole cloud goes to the renderer as one batch per picture.
  const Matrix4 projection = ReadMatrixInForce(GL_PROJECTION_MATRIX);
  const Matrix4 fountain = ReadMatrixInForce(GL_MODELVIEW_MATRIX);
  const Matrix4 spin = ReadRotationAboutZ(sparkleSpin);
  static QuadBatch cloud;
  for (int picture = 0; picture < 2; ++picture) {
    const bool stars = picture == 0;
    ClearQuadBatch(&cloud);
    for (const Sparkle& sparkle : Sparkles) {
      if ((sparkle.shapeChoice <= starUpTo) != stars) continue;
      Matrix4 modelview = fountain;
      TranslateMatrix(&modelview, sparkle.x, sparkle.y, sparkle.z);
      TurnMatrix(&modelview, spin);
      float colour[3];
      FadeSparkleColour(sparkle, colour);
      AddSquare(&cloud, MultiplyMatrices(projection, modelview), sparkleHalfSize, colour);
    }
    glBindTexture(GL_TEXTURE_2D, SceneTextures[stars ? starSlot : glowSlot]);
    DrawQuadBatch(cloud, QuadSplit::Immediate);
  }
  glPopMatrix();
  glDisable(GL_BLEND);
  glColor3f(1.0f, 1.0f, 1.0f);
}

float NextSparkleSpin(float spin) { return TurnAngle(spin, sparkleSpinStep, spinBound); }
