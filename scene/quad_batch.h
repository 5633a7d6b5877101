// Small textured squares carried to clip space on the CPU exactly as the renderer would carry them, then drawn with
// as few calls as leave every pixel where drawing each square on its own with glBegin would put it.
#pragma once

// A 4x4 matrix as GL keeps it: column after column.
struct Matrix4 {
  float m[16];
};

// The modelview or projection matrix in force (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX).
Matrix4 ReadMatrixInForce(unsigned which);
// glRotatef(degrees, 0, 0, 1) as the renderer forms it, sine and cosine included (read back from GL, so that the
// program's own maths library cannot round them otherwise). Leaves the matrices as it found them.
Matrix4 ReadRotationAboutZ(float degrees);
// glTranslatef's, glRotatef's and the pipeline's matrix products in their own single-precision arithmetic and order
// (Mesa's): a square whose matrix is built with these lands on the very pixels that the matching GL calls put it on.
void TranslateMatrix(Matrix4* matrix, float x, float y, float z);
void TurnMatrix(Matrix4* matrix, const Matrix4& rotationAboutZ);
Matrix4 MultiplyMatrices(const Matrix4& left, const Matrix4& right);

inline constexpr int maxBatchedQuads = 400;

// Squares in the plane z = 0 of their own frames, corners in the order (-h,-h), (h,-h), (h,h), (-h,h) with
// texture coordinates (0,0), (1,0), (1,1), (0,1), each with a colour of its own.
struct QuadBatch {
  float corners[maxBatchedQuads * 4][4];  // clip coordinates
  float colours[maxBatchedQuads][3];
  bool wellInside[maxBatchedQuads];  // every corner inside the view with room to spare: the renderer cuts nothing
  int count;
};

void ClearQuadBatch(QuadBatch* batch);
// `modelViewProjection` is the projection times the square's own modelview matrix. A square wholly outside the
// view is left out: it would give no pixel.
void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize, const float colour[3]);
// Draws the squares with the texture and blending in force, in an order of its own: the blending must add each
// square's colour to what is there (a destination factor of GL_ONE), so that the order cannot show. Leaves both
// matrices and the client arrays as it found them, smooth shading in force and the current colour undefined.
void DrawQuadBatch(const QuadBatch& batch);
