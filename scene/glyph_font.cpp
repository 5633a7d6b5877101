// The textured glyph font: one display list per cell of the glyph strip, and drawing a line of text with it.

#include <cstring>

#include "platform/gl.h"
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

}  // namespace

void BuildGlyphFont() {
  glyphFontBase = glGenLists(glyphCount);
  for (int i = 0; i < glyphCount; ++i) {
    const float u = float(i) / 64.0f;
    const float left = u + cellInset;
    const float right = u + cellWidth - cellInset;
    glNewList(glyphFontBase + GLuint(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(left, glyphBottom);
    glVertex2i(0, 0);
    glTexCoord2f(right, glyphBottom);
    glVertex2i(glyphSide, 0);
    glTexCoord2f(right, glyphTop);
    glVertex2i(glyphSide, glyphSide);
    glTexCoord2f(left, glyphTop);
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
  glCallLists(GLsizei(std::strlen(text)), GL_BYTE, text);
  glDisable(GL_BLEND);
  glPopMatrix();
  glColor3f(1.0f, 1.0f, 1.0f);
}
