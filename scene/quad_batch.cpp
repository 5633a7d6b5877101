// Small textured quads carried to clip space on the CPU exactly as the renderer would carry them, then drawn with as
// few calls as leave every pixel where drawing each quad on its own would put it.
#include "scene/quad_batch.h"

#include <cmath>

#include "platform/gl.h"

namespace {

constexpr QuadRectangle wholePicture{0.0f, 0.0f, 1.0f, 1.0f};

// The corners of the two triangles of a quad, for each way of splitting it.
constexpr int triangleCorners[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};

// Corner `corner` (0 to 3, counter-clockwise from the lower left) of a rectangle.
void CornerOf(const QuadRectangle& rectangle, int corner, float point[2]) {
  point[0] = corner == 1 || corner == 2 ? rectangle.right : rectangle.left;
  point[1] = corner >= 2 ? rectangle.top : rectangle.bottom;
}

// The vertex stage multiplies the position by the matrix column by column, each product rounded and summed in
// turn (no fused multiply-add); with z = 0 and w = 1 the third column adds nothing and the fourth adds itself.
void CarryToClip(const Matrix4& mvp, float x, float y, float clip[4]) {
  const float* m = mvp.m;
  for (int row = 0; row < 4; ++row) clip[row] = m[row] * x + m[4 + row] * y + m[12 + row];
}

enum class Placing { Outside, Inside, AcrossAnEdge };

// Where four corners lie against the view volume, -w <= x, y, z <= w. Wholly beyond one of its planes (every corner
// beyond it): the quad gives no pixel. Every corner inside: the renderer passes it on uncut. The corners are the
// renderer's own clip coordinates, so the room kept for rounding is small, about eighty units in the last place:
// the greeting line lies only a twentieth of a percent inside the far plane.
Placing PlaceCorners(const float (*corners)[4]) {
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    int beyondHigh = 0, beyondLow = 0;
    for (int corner = 0; corner < 4; ++corner) {
      const float* clip = corners[corner];
      const float room = 1e-5f * (std::fabs(clip[axis]) + std::fabs(clip[3]));
      beyondHigh += clip[axis] - clip[3] > room;
      beyondLow += -clip[axis] - clip[3] > room;
      inside = inside && std::fabs(clip[axis]) < clip[3] - room;
    }
    if (beyondHigh == 4 || beyondLow == 4) return Placing::Outside;
  }
  return inside ? Placing::Inside : Placing::AcrossAnEdge;
}

// The quads well inside the view, as triangles: corners, one colour per corner and texture coordinates.
struct TriangleArrays {
  float corners[maxBatchedQuads * 6][4];
  float colours[maxBatchedQuads * 6][3];
  float st[maxBatchedQuads * 6][2];
  int count;
};

}  // namespace

Matrix4 ReadMatrixInForce(unsigned which) {
  Matrix4 matrix{};
  glGetFloatv(which, matrix.m);
  return matrix;
}

Matrix4 ReadRotationAboutZ(float degrees) {
  glPushMatrix();
  glLoadIdentity();
  glRotatef(degrees, 0.0f, 0.0f, 1.0f);
  const Matrix4 rotation = ReadMatrixInForce(GL_MODELVIEW_MATRIX);
  glPopMatrix();
  return rotation;
}

void TranslateMatrix(Matrix4* matrix, float x, float y, float z) {
  float* m = matrix->m;
  for (int row = 0; row < 4; ++row) m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

// A turn about z only mixes the first two columns; the renderer leaves out the products with its zeros.
void TurnMatrix(Matrix4* matrix, const Matrix4& rotationAboutZ) {
  const float* r = rotationAboutZ.m;
  float* m = matrix->m;
  for (int row = 0; row < 4; ++row) {
    const float x = m[row], y = m[4 + row];
    m[row] = x * r[0] + y * r[1];
    m[4 + row] = x * r[4] + y * r[5];
  }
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

void ClearQuadBatch(QuadBatch* batch) { batch->count = 0; }

void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, const QuadRectangle& shape,
             const QuadRectangle& picture, const float colour[3]) {
  if (batch->count == maxBatchedQuads) return;
  float(*corners)[4] = batch->corners + batch->count * 4;
  for (int corner = 0; corner < 4; ++corner) {
    float point[2];
    CornerOf(shape, corner, point);
    CarryToClip(modelViewProjection, point[0], point[1], corners[corner]);
  }
  const Placing placing = PlaceCorners(corners);
  if (placing == Placing::Outside) return;
  for (int corner = 0; corner < 4; ++corner) CornerOf(picture, corner, batch->st[batch->count * 4 + corner]);
  for (int channel = 0; channel < 3; ++channel) batch->colours[batch->count][channel] = colour[channel];
  batch->wellInside[batch->count] = placing == Placing::Inside;
  ++batch->count;
}

void AddSquare(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize, const float colour[3]) {
  AddQuad(batch, modelViewProjection, QuadRectangle{-halfSize, -halfSize, halfSize, halfSize}, wholePicture, colour);
}

bool EveryQuadWellInside(const QuadBatch& batch) {
  for (int quad = 0; quad < batch.count; ++quad)
    if (!batch.wellInside[quad]) return false;
  return true;
}

// The quads well inside the view go to the renderer in one draw, as the two triangles it would split each into,
// flat-shaded with the quad's colour at every corner: the colour reaches each pixel exactly as given, as the
// current colour of a quad drawn alone does (smooth shading would interpolate it, a last bit off here and there).
// A quad across an edge is drawn alone with its colour current: the renderer clips each draw that has a corner
// outside the view in a way of its own, which only a draw of that one quad reproduces.
void DrawQuadBatch(const QuadBatch& batch, QuadSplit split) {
  if (batch.count == 0) return;
  static TriangleArrays triangles;
  triangles.count = 0;
  int acrossAnEdge[maxBatchedQuads];
  int edgeCount = 0;
  const int(&splitCorners)[6] = triangleCorners[split == QuadSplit::Immediate ? 0 : 1];
  for (int quad = 0; quad < batch.count; ++quad) {
    const float(*corners)[4] = batch.corners + quad * 4;
    if (!batch.wellInside[quad]) {
      acrossAnEdge[edgeCount++] = quad;
      continue;
    }
    for (const int corner : splitCorners) {
      const int vertex = triangles.count++;
      for (int i = 0; i < 4; ++i) triangles.corners[vertex][i] = corners[corner][i];
      for (int i = 0; i < 3; ++i) triangles.colours[vertex][i] = batch.colours[quad][i];
      for (int i = 0; i < 2; ++i) triangles.st[vertex][i] = batch.st[quad * 4 + corner][i];
    }
  }

  // The corners are clip coordinates already: both matrices are the identity for the draws.
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if (triangles.count > 0) {
    glShadeModel(GL_FLAT);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(4, GL_FLOAT, 0, triangles.corners);
    glColorPointer(3, GL_FLOAT, 0, triangles.colours);
    glTexCoordPointer(2, GL_FLOAT, 0, triangles.st);
    glDrawArrays(GL_TRIANGLES, 0, triangles.count);
    glDisableClientState(GL_COLOR_ARRAY);
    glShadeModel(GL_SMOOTH);
  }
  glVertexPointer(4, GL_FLOAT, 0, batch.corners);
  glTexCoordPointer(2, GL_FLOAT, 0, batch.st);
  for (int i = 0; i < edgeCount; ++i) {
    glColor3fv(batch.colours[acrossAnEdge[i]]);
    glDrawArrays(GL_QUADS, acrossAnEdge[i] * 4, 4);
  }
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}
