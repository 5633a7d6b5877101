// The banner above the band, and the billboard that glides past with its black reveal mask and sparkles.

#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/scene_textures.h"
#include "scene/sparkles.h"

namespace {

constexpr int lateSeasonMonth = 12;
constexpr int lateSeasonAfterDay = 25;  // Christmas Day itself keeps the Christmas banner

// A textured quad of half-width `halfWidth` and half-height `halfHeight`, centred at the origin in z = 0.
void DrawPictureQuad(float halfWidth, float halfHeight) {
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-halfWidth, -halfHeight, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(halfWidth, -halfHeight, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(halfWidth, halfHeight, 0.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(-halfWidth, halfHeight, 0.0f);
  glEnd();
}

}  // namespace

void DrawBanner() {
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glColor3f(1.0f, 1.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
  glTranslatef(bannerPlace[0], bannerPlace[1], bannerPlace[2]);
  // The date was read once when the scene started, so a run keeps its banner past midnight.
  const bool lateSeason = sceneMonth == lateSeasonMonth && sceneDay > lateSeasonAfterDay;
  glBindTexture(GL_TEXTURE_2D, SceneTextures[lateSeason ? lateSeasonBannerSlot : bannerSlot]);
  DrawPictureQuad(bannerHalfWidth, bannerHalfHeight);
  glPopMatrix();
}

void DrawBillboard(float x, float y, float z) {
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glColor3f(1.0f, 1.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
  glTranslatef(x, y, z);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[billboardSlot]);
  DrawPictureQuad(1.0f, 1.0f);
  glPopMatrix();

  // The mask sits at depth 1.2 with its left edge where the eye sees the picture's right edge, so it hides
  // everything in its strip that the billboard has not reached yet. 1D texturing is switched on with no
  // 1D image ever defined, which leaves the quad untextured: a plain black rectangle.
  glPushMatrix();
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_1D);
  glColor3f(0.0f, 0.0f, 0.0f);
  const float maskX = x / (z / -1.2f) + 1.08f;
  const float maskY = greeting.greetingPhase == 0 ? 0.475f : -0.475f;
  glTranslatef(maskX, maskY, -1.2f);
  DrawPictureQuad(bannerHalfWidth, bannerHalfHeight);
  glPopMatrix();
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_TEXTURE_2D);
  glColor3f(1.0f, 1.0f, 1.0f);

  glPushMatrix();
  if (greeting.greetingPhase == 0)
    DrawSparkleCloud(x, y + 0.6f, z);  // just above the picture's centre
  else
    DrawSparkleCloud(x, -6.0f, z);  // a fixed height, 0.8 below the lower billboard's centre
  glPopMatrix();
}
