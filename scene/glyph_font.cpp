// The textured glyph font: one display list per cell of the glyph strips, and drawing a line of text with it.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl.h"
#include "scene/glyph_repertoire.h"
#include "scene/quad_batch.h"
#include "scene/greeting.h"
#include "scene/scene_textures.h"
#include "scene/utf8_text.h"

GLuint glyphFontBase = 0;

namespace {

constexpr int glyphCount = 64;  // cells of the strip: character codes 32 (space) to 95 (underscore)
constexpr int firstGlyphCode = 32;
constexpr float cellWidth = 0.015625f;  // one cell of the 2048-texel strip, in s
constexpr float cellInset = 0.001f;     // keeps linear filtering off the neighbouring cells
constexpr float glyphBottom = 0.11f;    // the middle 78 % of the cell's height
constexpr float glyphTop = 0.89f;

// The second strip's lists, one a cell, and after them one that only advances: a line with glyphs of both strips
// is drawn in two passes, one a strip, each stepping over the other strip's glyphs.
GLuint extraFontBase = 0;
constexpr int extraListCount = extraGlyphCount + 1;

// The part of the strip that glyph cell `cell` shows.
QuadRectangle GlyphCell(int cell) {
  const float u = float(cell) / 64.0f;
  return QuadRectangle{u + cellInset, glyphBottom, u + cellWidth - cellInset, glyphTop};
}

// The part of the second strip that its cell `cell` shows: the same window of the cell as in the stored strip.
QuadRectangle ExtraGlyphCell(int cell) {
  const float u = float(cell % extraStripColumns) / float(extraStripColumns);
  const float rows = float(extraStripRows);
  const float cellBottom = float(extraStripRows - 1 - cell / extraStripColumns) / rows;  // row 0 is the top one
  return QuadRectangle{u + cellInset, cellBottom + glyphBottom / rows, u + cellWidth - cellInset,
                       cellBottom + glyphTop / rows};
}

// Where each character of `text` is drawn: in the font's cell for it, or else, for the codes 32 to 95, in the
// stored strip's cell of that code (black, but for the glyphs it always had). Any other character has no cell.
// The line is UTF-8 (the greeting check writes nothing else); a byte that begins no character is taken alone, and
// has no glyph.
void FindGlyphPlaces(const char* text, std::vector<GlyphPlace>* places) {
  places->clear();
  const std::string_view line(text);
  for (size_t at = 0; at < line.size();) {
    const unsigned char byte = (unsigned char)line[at];
    char32_t code = 0;
    if (!ReadUtf8Character(line, &at, &code)) ++at, code = 0xFFFD;
    GlyphPlace place = FindGlyph(code);
    if (place.strip < 0 && byte >= firstGlyphCode && byte < firstGlyphCode + glyphCount)
      place = GlyphPlace{0, int(byte) - firstGlyphCode};
    places->push_back(place);
  }
}

bool OnlyStoredStrip(const std::vector<GlyphPlace>& places) {
  for (const GlyphPlace& place : places)
    if (place.strip > 0) return false;
  return true;
}

// What glCallLists would draw for `text`: a quad per character that has a cell, each one advance to the right of
// the one before, the advance formed as the list's glTranslated forms it. A character without a cell names no list:
// it draws nothing and does not advance. False when the line is longer than a batch holds.
bool AddGlyphQuads(QuadBatch* glyphs, QuadBatch* extraGlyphs, const std::vector<GlyphPlace>& places,
                   float intensity) {
  const Matrix4 projection = ReadMatrixInForce(GL_PROJECTION_MATRIX);
  Matrix4 modelview = ReadMatrixInForce(GL_MODELVIEW_MATRIX);
  const float colour[3] = {intensity, intensity, intensity};
  const QuadRectangle square{0.0f, 0.0f, float(glyphSide), float(glyphSide)};
  for (const GlyphPlace& place : places) {
    if (place.strip < 0) continue;
    QuadBatch* batch = place.strip == 0 ? glyphs : extraGlyphs;
    if (batch->count == maxBatchedQuads) return false;
    AddQuad(batch, MultiplyMatrices(projection, modelview), square,
            place.strip == 0 ? GlyphCell(place.cell) : ExtraGlyphCell(place.cell), colour);
    TranslateMatrix(&modelview, float(glyphAdvance), 0.0f, 0.0f);
  }
  return true;
}

void CompileGlyphList(GLuint list, const QuadRectangle* cell) {
  glNewList(list, GL_COMPILE);
  if (cell != nullptr) {
    glBegin(GL_QUADS);
    glTexCoord2f(cell->left, cell->bottom);
    glVertex2i(0, 0);
    glTexCoord2f(cell->right, cell->bottom);
    glVertex2i(glyphSide, 0);
    glTexCoord2f(cell->right, cell->top);
    glVertex2i(glyphSide, glyphSide);
    glTexCoord2f(cell->left, cell->top);
    glVertex2i(0, glyphSide);
    glEnd();
  }
  glTranslated(glyphAdvance, 0.0, 0.0);
  glEndList();
}

// The lists themselves, a pass for each strip: in the pass of one strip the other's glyphs only advance.
void CallGlyphLists(const std::vector<GlyphPlace>& places) {
  const GLuint advanceOnly = extraFontBase + GLuint(extraGlyphCount);
  static std::vector<GLuint> lists;
  for (int strip = 0; strip < 2; ++strip) {
    lists.clear();
    for (const GlyphPlace& place : places) {
      if (place.strip < 0) continue;
      if (place.strip != strip)
        lists.push_back(advanceOnly);
      else
        lists.push_back(strip == 0 ? glyphFontBase + GLuint(place.cell) : extraFontBase + GLuint(place.cell));
    }
    glBindTexture(GL_TEXTURE_2D, SceneTextures[strip == 0 ? glyphStripSlot : extraGlyphStripSlot]);
    glPushMatrix();
    glListBase(0);
    glCallLists(GLsizei(lists.size()), GL_UNSIGNED_INT, lists.data());
    glPopMatrix();
  }
  glListBase(glyphFontBase - firstGlyphCode);
}

}  // namespace

void BuildGlyphFont() {
  glyphFontBase = glGenLists(glyphCount);
  for (int i = 0; i < glyphCount; ++i) {
    const QuadRectangle cell = GlyphCell(i);
    CompileGlyphList(glyphFontBase + GLuint(i), &cell);
  }
  extraFontBase = glGenLists(extraListCount);
  for (int i = 0; i < extraGlyphCount; ++i) {
    const QuadRectangle cell = ExtraGlyphCell(i);
    CompileGlyphList(extraFontBase + GLuint(i), &cell);
  }
  CompileGlyphList(extraFontBase + GLuint(extraGlyphCount), nullptr);
}

void DeleteGlyphFont() {
  glDeleteLists(glyphFontBase, glyphCount);
  glDeleteLists(extraFontBase, extraListCount);
}

void DrawGlyphText(float x, float y, float z, float size, float intensity, const char* text) {
  glPushMatrix();
  glDisable(GL_LIGHTING);
  // Additive: the strip's black adds nothing, and a falling intensity fades the line into what lies behind.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glColor3f(intensity, intensity, intensity);
  glTranslatef(x, y, z);
  const float scale = GlyphTextScale(size);
  glScalef(scale, scale, scale);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[glyphStripSlot]);
  // Texturing and the depth test are left as the layer before left them; the list base stays set.
  glListBase(glyphFontBase - firstGlyphCode);
  // The line in one draw, exactly as its lists would draw it, when every glyph lies well inside the view (it
  // always does in the scene); otherwise the lists themselves, which the renderer clips glyph by glyph.
  // A line of the stored strip alone (the stored greeting's) goes the way it always went.
  static QuadBatch glyphs, extraGlyphs;
  ClearQuadBatch(&glyphs);
  ClearQuadBatch(&extraGlyphs);
  // Found again only when the line changes: a line stays on the billboard for many frames.
  static std::vector<GlyphPlace> places;
  static std::string placedText;
  if (placedText != text) {
    FindGlyphPlaces(text, &places);
    placedText = text;
  }
  const bool batched = AddGlyphQuads(&glyphs, &extraGlyphs, places, intensity) && EveryQuadWellInside(glyphs) &&
                       EveryQuadWellInside(extraGlyphs);
  if (batched) {
    DrawQuadBatch(glyphs, QuadSplit::DisplayList);
    if (extraGlyphs.count > 0) {
      glBindTexture(GL_TEXTURE_2D, SceneTextures[extraGlyphStripSlot]);
      DrawQuadBatch(extraGlyphs, QuadSplit::DisplayList);
      glBindTexture(GL_TEXTURE_2D, SceneTextures[glyphStripSlot]);
    }
  } else if (OnlyStoredStrip(places)) {
    glCallLists(GLsizei(std::strlen(text)), GL_BYTE, text);
  } else {
    CallGlyphLists(places);
    glBindTexture(GL_TEXTURE_2D, SceneTextures[glyphStripSlot]);
  }
  glDisable(GL_BLEND);
  glPopMatrix();
  glColor3f(1.0f, 1.0f, 1.0f);
}
