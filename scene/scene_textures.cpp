// The eleven scene textures, slot i loaded from bitmap resource 115 + i, and the date that picks the banner.
#include "scene/scene_textures.h"

#include "platform/bitmap_decode.h"
#include "platform/gl.h"
#include "platform/resources.h"

GLuint SceneTextures[sceneTextureCount];
int sceneMonth = 0;
int sceneDay = 0;

int LoadSceneTextures() {
  glGenTextures(sceneTextureCount, SceneTextures);
  int allLoaded = 1;
  for (int slot = 0; slot < sceneTextureCount; ++slot) {
    DecodedBitmap bitmap{};
    if (!LoadBitmapResource(firstSceneBitmap + slot, &bitmap) || bitmap.bitsPerPixel != 24) {
      allLoaded = 0;  // the slot keeps its name without an image; the other slots still load
      continue;
    }
    // The rows go up as the bitmap stores them, bottom first: t = 0 is the picture's bottom edge.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, SceneTextures[slot]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, bitmap.width, bitmap.height, GL_BGR_EXT, GL_UNSIGNED_BYTE, bitmap.bits);
  }
  return allLoaded;
}
