// The textured glyph font: one display list per cell of the glyph strip, and drawing a line of text with it.

#include <cstring>

#include "platform/gl.h"
#include "scene/quad_batch.h"
#include "scene/greeting.h"
#include "scene/scene_textures.h"

GLuint glyphFontBase = 0;

namespace {

constexpr int glyphCount = 64;  // cells of the strip: character codes 32 (space) to 95 (underscore)
constexpr int firstGlyphCode = 32;
constexpr float cellWidth = 0.015625f;  // one cell of the 2048-texel strip, in s
constexpr float cellInset = 0.001f;     // keeps linear filtering off the neighbouring cells
constexpr float glyphBottom = 0.11f;    // the middle 78 % of the cell's height
constexpr float glyphTop = 0.89f;
constexpr int glyphSide = 32;
constexpr double glyphAdvance = 35.0;  // 3 units of space between glyph squares

// The part of the strip that glyph cell `cell` shows.
QuadRectangle GlyphCell(int cell) {
  const float u = float(cell) / 64.0f;
  return QuadRectangle{u + cellInset, glyphBottom, u + cellWidth - cellInset, glyphTop};
}

// What glCallLists would draw for `text`: a quad per character that has a cell, each one advance to the right of
// the one before, the advance formed as the list's glTranslated forms it. A character without a cell names no list:
// it draws nothing and does not advance. False when the line is longer than a batch holds.
bool AddGlyphQuads(QuadBatch* glyphs, const char* text, float intensity) {
  const Matrix4 projection = ReadMatrixInForce(GL_PROJECTION_MATRIX);
  Matrix4 modelview = ReadMatrixInForce(GL_MODELVIEW_MATRIX);
  const float colour[3] = {intensity, intensity, intensity};
  const QuadRectangle square{0.0f, 0.0f, float(glyphSide), float(glyphSide)};
  for (const char* character = text; *character != '\0'; ++character) {
    const int cell = int(static_cast<signed char>(*character)) - firstGlyphCode;  // GL_BYTE names are signed
    if (cell < 0 || cell >= glyphCount) continue;
    if (glyphs->count == maxBatchedQuads) return false;
    AddQuad(glyphs, MultiplyMatrices(projection, modelview), square, GlyphCell(cell), colour);
    TranslateMatrix(&modelview, float(glyphAdvance), 0.0f, 0.0f);
  }
  return true;
}

}  // namespace

void BuildGlyphFont() {
  glyphFontBase = glGenLists(glyphCount);
  for (int i = 0; i < glyphCount; ++i) {
    const QuadRectangle cell = GlyphCell(i);
    glNewList(glyphFontBase + GLuint(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(cell.left, cell.bottom);
    glVertex2i(0, 0);
    glTexCoord2f(cell.right, cell.bottom);
    glVertex2i(glyphSide, 0);
    glTexCoord2f(cell.right, cell.top);
    glVertex2i(glyphSide, glyphSide);
    glTexCoord2f(cell.left, cell.top);
    glVertex2i(0, glyphSide);
    glEnd();
    glTranslated(glyphAdvance, 0.0, 0.0);
    glEndList();
  }
}

void DeleteGlyphFont() { glDeleteLists(glyphFontBase, glyphCount); }

void DrawGlyphText(float x, float y, float z, float size, float intensity, const char* text) {
  glPushMatrix();
  glDisable(GL_LIGHTING);
  // Additive: the strip's black adds nothing, and a falling intensity fades the line into what lies behind.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glColor3f(intensity, intensity, intensity);
  glTranslatef(x, y, z);
  const float scale = size + 0.1f;
  glScalef(scale, scale, scale);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[glyphStripSlot]);
  // Texturing and the depth test are left as the layer before left them; the list base stays set.
  glListBase(glyphFontBase - firstGlyphCode);
  // The line in one draw, exactly as its lists would draw it, when every glyph lies well inside the view (it
  // always does in the scene); otherwise the lists themselves, which the renderer clips glyph by glyph.
  static QuadBatch glyphs;
  ClearQuadBatch(&glyphs);
  if (AddGlyphQuads(&glyphs, text, intensity) && EveryQuadWellInside(glyphs))
    DrawQuadBatch(glyphs, QuadSplit::DisplayList);
  else
    glCallLists(GLsizei(std::strlen(text)), GL_BYTE, text);
  glDisable(GL_BLEND);
  glPopMatrix();
  glColor3f(1.0f, 1.0f, 1.0f);
}
