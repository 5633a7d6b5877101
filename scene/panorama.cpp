// The panorama box: four textured walls that turn slowly around the viewer in the band.
#include "scene/panorama.h"

#include "platform/gl.h"
#include "scene/scene_textures.h"
#include "scene/turning_angle.h"

float panoramaAngle = 0.0f;

namespace {

// 2^14 degrees lies past the 10,800 of a first hour at 60 frames a second, which therefore turns exactly as the
// plain sum does; below it the float's spacing (2^-10 at most) keeps each 0.05 step within 0.4 % of itself.
constexpr float panoramaAngleBound = 16384.0f;

struct WallCorner {
  float s, t;
  float x, y, z;
};

struct Wall {
  int slot;
  float normal[3];
  WallCorner corners[4];
};

// Seen from inside, each picture shows mirrored left to right, and across the screen the walls follow
// in the cyclic order slot 2, 4, 1, 3; the artwork is cut to join seamlessly in that order.
constexpr Wall walls[4] = {
    {2, {0, 0, 1}, {{0, 0, -1, -1, 1}, {1, 0, 1, -1, 1}, {1, 1, 1, 1, 1}, {0, 1, -1, 1, 1}}},
    {3, {1, 0, 0}, {{1, 0, 1, -1, -1}, {1, 1, 1, 1, -1}, {0, 1, 1, 1, 1}, {0, 0, 1, -1, 1}}},
    {4, {-1, 0, 0}, {{0, 0, -1, -1, -1}, {1, 0, -1, -1, 1}, {1, 1, -1, 1, 1}, {0, 1, -1, 1, -1}}},
    {1, {0, 0, -1}, {{1, 0, -1, -1, -1}, {1, 1, -1, 1, -1}, {0, 1, 1, 1, -1}, {0, 0, 1, -1, -1}}},
};

}  // namespace

void ResetPanorama() { panoramaAngle = 0.0f; }

void TurnPanorama() { panoramaAngle = NextPanoramaAngle(panoramaAngle); }

void DrawPanoramaWalls() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, -1.0f);
  glRotatef(-panoramaAngle, 0.0f, 1.0f, 0.0f);
  for (const Wall& wall : walls) {
    glBindTexture(GL_TEXTURE_2D, SceneTextures[wall.slot]);
    // Decal: the walls keep their own colours whatever colour an earlier layer left current.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    // Clamped edges keep linear filtering from bleeding the opposite edge into the seams.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBegin(GL_QUADS);
    glNormal3f(wall.normal[0], wall.normal[1], wall.normal[2]);
    for (const WallCorner& corner : wall.corners) {
      glTexCoord2f(corner.s, corner.t);
      glVertex3f(corner.x, corner.y, corner.z);
    }
    glEnd();
  }
  glPopMatrix();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_DEPTH_TEST);
}

float NextPanoramaAngle(float angle) { return TurnAngle(angle, panoramaAngleStep, panoramaAngleBound); }
