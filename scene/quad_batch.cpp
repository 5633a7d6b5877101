// Small textured quads carried to clip space on the CPU exactly as the renderer would carry them, then drawn with
// no matrix change between them.
#include "scene/quad_batch.h"

#include <cmath>

#include "platform/gl.h"

namespace {

constexpr float cornerSigns[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
constexpr float planeSides[2] = {1.0f, -1.0f};
constexpr float cornerTexture[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};

// The vertex stage multiplies the position by the matrix column by column, each product rounded and summed in
// turn (no fused multiply-add); with z = 0 and w = 1 the third column adds nothing and the fourth adds itself.
void CarryToClip(const Matrix4& mvp, float x, float y, float clip[4]) {
  const float* m = mvp.m;
  for (int row = 0; row < 4; ++row) clip[row] = m[row] * x + m[4 + row] * y + m[12 + row];
}

struct CornerTextureCoordinates {
  float st[maxBatchedQuads * 4][2];
  CornerTextureCoordinates() {
    for (int corner = 0; corner < maxBatchedQuads * 4; ++corner) {
      st[corner][0] = cornerTexture[corner % 4][0];
      st[corner][1] = cornerTexture[corner % 4][1];
    }
  }
};
const CornerTextureCoordinates cornerTextureCoordinates;

}  // namespace

Matrix4 ReadMatrixInForce(unsigned which) {
  Matrix4 matrix{};
  glGetFloatv(which, matrix.m);
  return matrix;
}

void TranslateMatrix(Matrix4* matrix, float x, float y, float z) {
  float* m = matrix->m;
  for (int row = 0; row < 4; ++row) m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

Matrix4 MultiplyMatrices(const Matrix4& left, const Matrix4& right) {
  Matrix4 product{};
  const float* a = left.m;
  const float* b = right.m;
  for (int column = 0; column < 4; ++column) {
    const float* bc = b + column * 4;
    for (int row = 0; row < 4; ++row)
      product.m[column * 4 + row] = a[row] * bc[0] + a[4 + row] * bc[1] + a[8 + row] * bc[2] + a[12 + row] * bc[3];
  }
  return product;
}

int SquareOutsideView(const Matrix4& modelViewProjection, float halfSize) {
  // A square turned about its centre stays inside the unturned square of half-size halfSize * sqrt(2).
  const float reach = halfSize * 1.41422f;
  float corners[4][4];
  for (int corner = 0; corner < 4; ++corner)
    CarryToClip(modelViewProjection, cornerSigns[corner][0] * reach, cornerSigns[corner][1] * reach, corners[corner]);
  // The volume is -w <= x, y, z <= w; all corners beyond one of its six planes put the whole square beyond it.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : planeSides) {
      int beyond = 0;
      for (const float* clip : corners) {
        const float overshoot = side * clip[axis] - clip[3];
        beyond += overshoot > 1e-3f * (std::fabs(clip[axis]) + std::fabs(clip[3]));
      }
      if (beyond == 4) return 1;
    }
  }
  return 0;
}

void ClearQuadBatch(QuadBatch* batch) { batch->count = 0; }

void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize) {
  if (batch->count == maxBatchedQuads) return;
  for (int corner = 0; corner < 4; ++corner) {
    CarryToClip(modelViewProjection, cornerSigns[corner][0] * halfSize, cornerSigns[corner][1] * halfSize,
                batch->corners[batch->count * 4 + corner]);
  }
  ++batch->count;
}

void DrawQuadBatch(const QuadBatch& batch) {
  if (batch.count == 0) return;
  // The corners are clip coordinates already: both matrices are the identity for the draws.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(4, GL_FLOAT, 0, batch.corners);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, 0, cornerTextureCoordinates.st);
  // Still one draw per quad: llvmpipe rasterises a draw of one screen-aligned quad a least significant bit away,
  // here and there, from a quad among many. What goes is the matrix change and the immediate mode of every quad.
  for (int quad = 0; quad < batch.count; ++quad) glDrawArrays(GL_QUADS, quad * 4, 4);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}
