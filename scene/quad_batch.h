// Small textured quads carried to clip space on the CPU exactly as the renderer would carry them, then drawn with
// no matrix change between them.
#pragma once

// A 4x4 matrix as GL keeps it: column after column.
struct Matrix4 {
  float m[16];
};

// The modelview or projection matrix in force (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX).
Matrix4 ReadMatrixInForce(unsigned which);
// glTranslatef's and the pipeline's matrix product in their own single-precision arithmetic and order (Mesa's): a
// quad whose matrix is built with these lands on the very pixels that the matching GL calls put it on.
void TranslateMatrix(Matrix4* matrix, float x, float y, float z);
Matrix4 MultiplyMatrices(const Matrix4& left, const Matrix4& right);

// 1 when the square of half-size `halfSize` around the origin of the frame that `modelViewProjection` carries to
// clip space lies wholly beyond one plane of the view volume, with room to spare for rounding: the renderer would
// clip it away whole, so leaving it out changes no pixel. The square may be turned any way about its centre.
int SquareOutsideView(const Matrix4& modelViewProjection, float halfSize);

inline constexpr int maxBatchedQuads = 400;

// Square quads in the plane z = 0 of their own frames, corners in the order (-h,-h), (h,-h), (h,h), (-h,h) with
// texture coordinates (0,0), (1,0), (1,1), (0,1).
struct QuadBatch {
  float corners[maxBatchedQuads * 4][4];  // clip coordinates
  int count;
};

void ClearQuadBatch(QuadBatch* batch);
// `modelViewProjection` is the projection times the quad's own modelview matrix.
void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize);
// Draws the quads with the texture, blending and colour in force, and leaves both matrices and the client arrays
// as it found them.
void DrawQuadBatch(const QuadBatch& batch);
