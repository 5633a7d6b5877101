// Small textured quads carried to clip space on the CPU exactly as the renderer would carry them, then drawn with
// no matrix or texture changes between them.
#pragma once

// A 4x4 matrix as GL keeps it: column after column.
struct Matrix4 {
  float m[16];
};

// The modelview or projection matrix in force (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX).
Matrix4 ReadMatrixInForce(unsigned which);
// The matrix operations of the fixed-function pipeline in its own single-precision arithmetic and order (Mesa's):
// a quad whose matrix is built with these lands on the very pixels that the matching GL calls put it on.
void TranslateMatrix(Matrix4* matrix, float x, float y, float z);
void ScaleMatrix(Matrix4* matrix, float x, float y, float z);
void RotateMatrixAboutZ(Matrix4* matrix, float degrees);
Matrix4 MultiplyMatrices(const Matrix4& left, const Matrix4& right);

inline constexpr int maxBatchedQuads = 400;

// Square quads in the plane z = 0 of their own frames, corners in the order (-h,-h), (h,-h), (h,h), (-h,h) with
// texture coordinates (0,0), (1,0), (1,1), (0,1), each with its colour.
struct QuadBatch {
  float corners[maxBatchedQuads * 4][4];  // clip coordinates
  float colours[maxBatchedQuads][3];
  int count;
};

void ClearQuadBatch(QuadBatch* batch);
// `modelViewProjection` is the projection times the quad's own modelview matrix.
void AddQuad(QuadBatch* batch, const Matrix4& modelViewProjection, float halfSize, const float colour[3]);
// Draws quads `first` to `first` + `count` - 1 with the texture and blending in force, each in its own colour,
// and leaves both matrices and the client arrays as it found them; the current colour is the last quad's.
void DrawQuadBatch(const QuadBatch& batch, int first, int count);
