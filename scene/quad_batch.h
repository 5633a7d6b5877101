// Small textured quads carried to clip space on the CPU exactly as the renderer would carry them, then drawn with as
// few calls as leave every pixel where drawing each quad on its own would put it.
#pragma once

// A 4x4 matrix as GL keeps it: column after column.
struct Matrix4 {
  float m[16];
};

// The modelview or projection matrix in force (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX).
Matrix4 ReadMatrixInForce(unsigned which);
// glRotatef(degrees, 0, 0, 1) as the renderer forms it, sine and cosine included (read back from GL, so that the
// program's own maths library cannot round them otherwise). The modelview matrix must be the current one, as it is
// throughout the scene; it is left as it was found.
Matrix4 ReadRotationAboutZ(float degrees);
// glTranslatef's, glRotatef's and the pipeline's matrix products in their own single-precision arithmetic and order
// (Mesa's): a square whose matrix is built with these lands on the very pixels that the matching GL calls put it on.
void TranslateMatrix(Matrix4* matrix, float x, float y, float z);
void TurnMatrix(Matrix4* matrix, const Matrix4& rotationAboutZ);
Matrix4 MultiplyMatrices(const Matrix4& left, const Matrix4& right);

inline constexpr int maxBatchedQuads = 400;

// A rectangle from (left, bottom) to (right, top): a quad in the plane z = 0 of its own frame, or the part of the
// picture on it.
struct QuadRectangle {
  float left, bottom, right, top;
};

// Quads with corners in the order (left,bottom), (right,bottom), (right,top), (left,top), each with its own colour
// and part of the picture.
struct QuadBatch {
  float corners[maxBatchedQuads * 4][4];  // clip coordinates
  float st[maxBatchedQuads * 4][2];
  float colours[maxBatchedQuads][3];
  bool wellInside[maxBatchedQuads];  // every corner inside the view with room to spare: the renderer cuts nothing
  int count;
};

// How the renderer splits a quad into two triangles depends on how the quad was handed over, and the pixels along
// the diagonal with it: a batch draws its quads as the renderer would have drawn them one by one.
enum class QuadSplit {
  Immediate,    // glBegin(GL_QUADS) and glDrawArrays: the triangles (0,1,2) and (0,2,3) of the corners
  DisplayList,  // a display list's quads, which Mesa draws from an index list: (0,1,3) and (1,2,3)
};

void ClearQuadBatch(QuadBatch* batch);
// `modelViewProjection` is the projection times the quad's own modelview matrix. A quad wholly outside the view is
// left out: it would give no pixel.
void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, const QuadRectangle& shape,
             const QuadRectangle& picture, const float colour[3]);
// A square of half-size `halfSize` about its own origin, showing the whole picture.
void AddSquare(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize, const float colour[3]);
bool EveryQuadWellInside(const QuadBatch& batch);
// Draws the quads with the texture and blending in force, in an order of its own: the blending must add each
// quad's colour to what is there (a destination factor of GL_ONE), so that the order cannot show. The quads well
// inside the view are split as `split` says; a quad across an edge of the view is drawn as glBegin would draw it
// alone, so a batch split as a display list should hold none. Leaves both matrices and the client arrays as it
// found them, smooth shading in force and the current colour undefined.
void DrawQuadBatch(const QuadBatch& batch, QuadSplit split);
