// The snowfall: four depth layers of 100 flakes that drift right, sway and fall in front of the panorama.
#include "scene/snowfall.h"

#include <algorithm>
#include <iterator>
#include <cmath>

#include "platform/gl.h"
#include "scene/quad_batch.h"
#include "scene/random_range.h"
#include "scene/scene_textures.h"

Snowflake Snowflakes[snowLayerCount * flakesPerLayer];
float projectedPoint[3];

namespace {

// The phase goes to the sine as radians but wraps at 360, not 2 pi: the drift jumps once per long cycle,
// on purpose.
constexpr float swayPhaseWrap = 360.0f;
constexpr float driftPerStep = 0.2f;

// The wrap tests compare against the whole window's size although the band viewport is in force, so flakes
// leave the band at the bottom and fall a quarter band-height further before they wrap.
constexpr float wrapWindowWidth = 800.0f;
constexpr float wrapWindowHeight = 600.0f;

constexpr float layerSpacing = 25.0f;  // layer k sits at z = 25 k in snowfall space
constexpr float snowfallDistance = -20.0f;
constexpr float snowfallScale = 0.1f;

constexpr float flakeHalfSize = 1.1f;
constexpr float flakeTint[3] = {0.86f, 0.92f, 1.0f};

float LayerDepth(int layer) { return layerSpacing * float(layer); }

// The viewport and both matrices as they stand, for a pass that projects many points under them.
struct ViewInForce {
  GLint viewport[4];
  GLdouble modelview[16];
  GLdouble projection[16];
};

ViewInForce ReadViewInForce() {
  ViewInForce view{};
  glGetIntegerv(GL_VIEWPORT, view.viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, view.modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
  return view;
}

void ProjectWithView(const ViewInForce& view, float x, float y, float z) {
  GLdouble windowX = 0.0, windowY = 0.0, windowZ = 0.0;
  // The result is not checked: no flake ever lies in the eye's plane, where the projection fails.
  gluProject(double(x), double(y), double(z), view.modelview, view.projection, view.viewport, &windowX, &windowY,
             &windowZ);
  projectedPoint[0] = float(windowX);
  projectedPoint[1] = float(windowY);
  projectedPoint[2] = float(windowZ);
}

// The pass's own frame, in which the flakes move and are drawn.
void EnterSnowfallSpace() {
  glTranslatef(0.0f, 0.0f, snowfallDistance);
  glScalef(snowfallScale, snowfallScale, snowfallScale);
}

}  // namespace

void InitSnowfall() {
  for (int layer = 1; layer <= snowLayerCount; ++layer) {
    const SnowLayer& constants = snowLayers[layer - 1];
    for (int i = 0; i < flakesPerLayer; ++i) {
      Snowflake& flake = Snowflakes[(layer - 1) * flakesPerLayer + i];
      // One draw per field, in field order: runs repeat from the seed.
      flake.x = RandomRange(-constants.startX, constants.startX);
      flake.y = RandomRange(-constants.startY, constants.startY);
      flake.swayAmplitude = RandomRange(swayAmplitudeRange);
      flake.swayPhase = RandomRange(swayPhaseRange);
      flake.swayStep = RandomRange(swayStepRange);
      flake.fallSpeed = RandomRange(constants.fallLow, constants.fallHigh);
    }
  }
}

void ResetSnowfall() {
  std::fill(std::begin(Snowflakes), std::end(Snowflakes), Snowflake{});
  std::fill(std::begin(projectedPoint), std::end(projectedPoint), 0.0f);
}

void DrawSnowfall() {
  glPushMatrix();
  // Additive fallback for a context that refuses GL_SRC_COLOR as a source factor in DrawSnowflakes.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  EnterSnowfallSpace();
  DrawSnowflakes();
  glPopMatrix();
}

void StepSnowfall() {
  glPushMatrix();
  EnterSnowfallSpace();
  MoveSnowflakes();
  glPopMatrix();
}

void MoveSnowflakes() {
  // Nothing in the pass changes the viewport or the matrices: one reading serves all 400 projections.
  const ViewInForce view = ReadViewInForce();
  for (int layer = 1; layer <= snowLayerCount; ++layer) {
    const SnowLayer& constants = snowLayers[layer - 1];
    for (int i = 0; i < flakesPerLayer; ++i) {
      Snowflake& flake = Snowflakes[(layer - 1) * flakesPerLayer + i];
      flake.swayPhase += flake.swayStep;
      if (flake.swayPhase > swayPhaseWrap) flake.swayPhase -= swayPhaseWrap;
      flake.x = (flake.x + driftPerStep) + flake.swayAmplitude * std::sin(flake.swayPhase);
      flake.y -= flake.fallSpeed;
      ProjectWithView(view, flake.x, flake.y, LayerDepth(layer));
      // All four tests look at the one projection above; a flake put back is not projected again.
      if (projectedPoint[0] < 0.0f) flake.x = constants.wrapX;
      if (projectedPoint[0] > wrapWindowWidth) flake.x = -constants.wrapX;
      if (projectedPoint[1] > wrapWindowHeight) flake.y = -constants.wrapY;
      if (projectedPoint[1] < 0.0f) flake.y = constants.wrapY;
    }
  }
}

void DrawSnowflakes() {
  // Each flake adds its own colour, weighted by itself: the order of the flakes cannot show.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_COLOR, GL_ONE);
  // Every flake has the same picture and tint. Each flake's own matrix (the pass's frame moved to the flake) is
  // formed here as glTranslatef forms it, and the 400 go to the renderer as one batch.
  glBindTexture(GL_TEXTURE_2D, SceneTextures[glowSlot]);
  static QuadBatch flakes;
  ClearQuadBatch(&flakes);
  const Matrix4 projection = ReadMatrixInForce(GL_PROJECTION_MATRIX);
  const Matrix4 pass = ReadMatrixInForce(GL_MODELVIEW_MATRIX);
  for (int layer = 1; layer <= snowLayerCount; ++layer) {
    for (int i = 0; i < flakesPerLayer; ++i) {
      const Snowflake& flake = Snowflakes[(layer - 1) * flakesPerLayer + i];
      Matrix4 modelview = pass;
      TranslateMatrix(&modelview, flake.x, flake.y, LayerDepth(layer));
      AddSquare(&flakes, MultiplyMatrices(projection, modelview), flakeHalfSize, flakeTint);
    }
  }
  DrawQuadBatch(flakes, QuadSplit::Immediate);
  glColor3f(1.0f, 1.0f, 1.0f);
}

void ProjectToWindow(float x, float y, float z) { ProjectWithView(ReadViewInForce(), x, y, z); }
