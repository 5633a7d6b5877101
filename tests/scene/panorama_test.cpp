// The panorama box on real pixels: which wall is where, full cover of the band, decal colours, seams, the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"
#include "tests/scene/band_fixtures.h"

namespace {

constexpr Rgb black = {0, 0, 0};
constexpr int bandBottomRow = 100, bandTopRow = 499;  // window rows, counted from the bottom
constexpr int sampleRows[] = {110, 200, 300, 400, 490};

// The colour a wall picture shows at (s, t) under linear filtering with clamped edges.
Rgb SampleBitmap(const DecodedBitmap& bitmap, double s, double t) {
  const double u = s * bitmap.width - 0.5, v = t * bitmap.height - 0.5;
  const int u0 = int(std::floor(u)), v0 = int(std::floor(v));
  const double fu = u - u0, fv = v - v0;
  double sum[3] = {0, 0, 0};
  for (int dv = 0; dv <= 1; ++dv)
    for (int du = 0; du <= 1; ++du) {
      const int column = std::clamp(u0 + du, 0, bitmap.width - 1), row = std::clamp(v0 + dv, 0, bitmap.height - 1);
      const unsigned char* texel = bitmap.bits + row * bitmap.stride + column * (bitmap.bitsPerPixel / 8);
      const double weight = (du ? fu : 1 - fu) * (dv ? fv : 1 - fv);
      for (int c = 0; c < 3; ++c) sum[c] += weight * texel[2 - c];  // stored blue, green, red
    }
  return Rgb{int(std::lround(sum[0])), int(std::lround(sum[1])), int(std::lround(sum[2]))};
}

void DrawBoxAt(float angle) {
  panoramaAngle = angle;
  BeginBandFrame();
  DrawPanoramaWalls();
  TurnPanorama();
}

// The band's fixture, under the name of what these tests cover.
class Panorama : public BandTest {};

}  // namespace

TEST_F(Panorama, FirstDrawnFrameShowsWall116AheadWith119LeftAnd118Right) {
  OpenScene(black);  // a black glow: the snow adds nothing over the walls
  PassOpeningDelay();
  DrawScene();
  const Frame frame = ReadBackBuffer();
  const struct {
    int x;
    int slot;
    const char* where;
  } cases[] = {{400, 1, "ahead (bitmap 116)"}, {3, 4, "left (bitmap 119)"}, {796, 3, "right (bitmap 118)"}};
  for (const auto& c : cases)
    for (int row : sampleRows) {
      const Rgb seen = frame.At(c.x, row);
      EXPECT_TRUE(Near(seen, WallColour(c.slot), 3))
          << c.where << " at x " << c.x << ", row " << row << ": " << Describe(seen);
    }
}

// The unturned box as the viewer sees it: from the middle of the wall z = +1, looking at the wall of slot 1.
// Every pixel must show the picture of the wall its ray meets, at the place the ray meets it.
TEST_F(Panorama, FirstCallShowsTheShippedPicturesWhereTheyBelong) {
  OpenSceneWithShippedPictures();
  DecodedBitmap pictures[5];
  for (int slot = 1; slot <= 4; ++slot) ASSERT_TRUE(LoadBitmapResource(115 + slot, &pictures[slot]));
  BeginBandFrame();
  DrawPanoramaWalls();
  TurnPanorama();
  const Frame frame = ReadBackBuffer();
  const double tanHalf = std::tan(22.5 * std::numbers::pi / 180.0), aspect = 800.0 / 600.0;
  int checked = 0, mismatched = 0;
  std::string firstMismatch;
  for (int row = bandBottomRow; row <= bandTopRow; row += 3)
    for (int x = 0; x < 800; x += 3) {
      const double dx = ((x + 0.5) / 400.0 - 1.0) * tanHalf * aspect;  // the ray (dx, dy, -1) from the eye,
      const double dy = ((row + 0.5 - 100.0) / 200.0 - 1.0) * tanHalf;  // which stands at box (0, 0, 1)
      int slot;
      double s, t;
      if (std::fabs(2.0 * dx) <= 1.0) {  // meets z = -1 two units ahead
        slot = 1, s = (1.0 - 2.0 * dx) / 2.0, t = (2.0 * dy + 1.0) / 2.0;
      } else {
        const double reach = 1.0 / std::fabs(dx), z = 1.0 - reach;
        slot = dx < 0 ? 4 : 3, s = dx < 0 ? (z + 1.0) / 2.0 : (1.0 - z) / 2.0, t = (reach * dy + 1.0) / 2.0;
      }
      const Rgb expected = SampleBitmap(pictures[slot], s, t), seen = frame.At(x, row);
      ++checked;
      if (!Near(seen, expected, 6) && mismatched++ == 0)
        firstMismatch = "x " + std::to_string(x) + ", row " + std::to_string(row) + ": " + Describe(seen) +
                        " where bitmap " + std::to_string(115 + slot) + " has " + Describe(expected);
    }
  EXPECT_LT(mismatched, checked / 200) << "first: " << firstMismatch;
}

TEST_F(Panorama, WallsCoverTheBandFromEdgeToEdgeAtEveryAngle) {
  OpenScene(black);
  // 45 degrees + k * 90 put a far vertical edge on the view axis, touching the band's top and bottom edges.
  const float angles[] = {0.0f, 10.0f, 44.999599f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f,
                          270.0f, 315.0f, 359.95f, 3645.0f};
  for (float angle : angles) {
    SCOPED_TRACE(testing::Message() << "angle " << angle);
    DrawBoxAt(angle);
    const Frame frame = ReadBackBuffer();
    int clearInBand = 0, drawnOutside = 0, firstClearX = -1, firstClearRow = -1;
    for (int row = 0; row < 600; ++row)
      for (int x = 0; x < 800; ++x) {
        const Rgb pixel = frame.At(x, row);
        const bool clear = pixel.r == 0 && pixel.g == 0 && pixel.b == 0;
        if (row >= bandBottomRow && row <= bandTopRow && clear) {
          if (clearInBand++ == 0) firstClearX = x, firstClearRow = row;
        }
        if ((row < bandBottomRow || row > bandTopRow) && !clear) ++drawnOutside;
      }
    EXPECT_EQ(clearInBand, 0) << "first at x " << firstClearX << ", row " << firstClearRow;
    EXPECT_EQ(drawnOutside, 0);
  }
}

TEST_F(Panorama, WallsKeepTheirColoursWhateverTheCurrentColour) {
  OpenScene(black);
  const float currentColours[][3] = {{0.2f, 0.5f, 0.1f}, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}};
  for (const auto& colour : currentColours) {
    SCOPED_TRACE(testing::Message() << "current colour " << colour[0] << ", " << colour[1] << ", " << colour[2]);
    glColor3f(colour[0], colour[1], colour[2]);
    DrawBoxAt(0.0f);
    const Frame frame = ReadBackBuffer();
    EXPECT_TRUE(Near(frame.At(400, 300), WallColour(1), 3)) << Describe(frame.At(400, 300));
    EXPECT_TRUE(Near(frame.At(3, 300), WallColour(4), 3)) << Describe(frame.At(3, 300));
    EXPECT_TRUE(Near(frame.At(796, 300), WallColour(3), 3)) << Describe(frame.At(796, 300));
  }
}

TEST_F(Panorama, WallsMeetWithoutASeam) {
  OpenScene(black);
  // At these angles one corner of the box stands straight ahead, at window x 400. Its two walls end in the
  // same edge colour; a gap, a mismatched edge or the far edge of a picture filtered in would show there.
  const struct {
    float angle;
    int leftSlot, rightSlot;
  } corners[] = {{45.0f, 4, 1}, {135.0f, 2, 4}, {225.0f, 3, 2}, {315.0f, 1, 3}};
  for (const auto& corner : corners) {
    SCOPED_TRACE(testing::Message() << "angle " << corner.angle);
    DrawBoxAt(corner.angle);
    const Frame frame = ReadBackBuffer();
    const Rgb seam = SeamColour(corner.leftSlot, corner.rightSlot);
    for (int row : sampleRows) {
      for (int x = 388; x < 412; ++x) {
        const Rgb seen = frame.At(x, row);
        ASSERT_TRUE(Near(seen, seam, 4)) << "x " << x << ", row " << row << ": " << Describe(seen)
                                         << " where the corner colour " << Describe(seam) << " belongs";
      }
      EXPECT_TRUE(Near(frame.At(300, row), WallColour(corner.leftSlot), 3)) << Describe(frame.At(300, row));
      EXPECT_TRUE(Near(frame.At(500, row), WallColour(corner.rightSlot), 3)) << Describe(frame.At(500, row));
    }
  }
}

TEST_F(Panorama, PanoramaLeavesTheStateTheSnowStartsFrom) {
  OpenScene(black);
  BeginBandFrame();
  glTranslatef(0.01f, 0.0f, 0.0f);  // any matrix: it must come back unchanged
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  GLint depthBefore = 0, depthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  glEnable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[glowSlot]);
  GLint wrap = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  ASSERT_EQ(wrap, GL_REPEAT);  // the textures start with the default wrap

  DrawPanoramaWalls();
  TurnPanorama();

  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << "modelview element " << i;
  EXPECT_EQ(depthAfter, depthBefore);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  GLint mode = 0, bound = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_MODULATE);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(GLuint(bound), SceneTextures[1]);
  for (int slot = 1; slot <= 4; ++slot) {
    glBindTexture(GL_TEXTURE_2D, SceneTextures[slot]);
    GLint wrapS = 0, wrapT = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    EXPECT_EQ(wrapS, GL_CLAMP_TO_EDGE) << "slot " << slot;
    EXPECT_EQ(wrapT, GL_CLAMP_TO_EDGE) << "slot " << slot;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The n-th call draws the box turned by -0.05 * (n - 1) degrees as a float sum. Read back through feedback,
// every vertex the walls produce (clipped ones included) must lie on the box turned by exactly that angle,
// carrying the texture coordinates of its place: t from 0 at the bottom to 1 at the top, and s mirrored as
// seen from inside (s grows towards the viewer's left while facing the wall).
TEST_F(Panorama, TheNthCallTurnsTheBoxByTheAngleSummedBeforeIt) {
  OpenScene(black);
  const int calls[] = {1, 2, 3, 901, 3601, 7201};
  constexpr int valuesPerVertex = 11;  // window x, y, z; colour (4); texture coordinates (4)
  std::vector<GLfloat> buffer(1 << 14);
  for (int n : calls) {
    SCOPED_TRACE(testing::Message() << "call " << n);
    panoramaAngle = 0.0f;
    float expected = 0.0f;
    glViewport(0, 0, 1, 1);  // the calls before only need to happen
    for (int i = 1; i < n; ++i) {
      DrawPanoramaWalls();
      TurnPanorama();
      expected += 0.05f;
    }
    BeginBandFrame();
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    DrawPanoramaWalls();
    TurnPanorama();
    const GLint used = glRenderMode(GL_RENDER);
    ASSERT_GT(used, 0);

    const double radians = double(expected) * std::numbers::pi / 180.0;
    int vertices = 0;
    double worstOffSurface = 0.0, worstTexture = 0.0;
    for (GLint at = 0; at < used;) {
      ASSERT_EQ(buffer[size_t(at)], GLfloat(GL_POLYGON_TOKEN));
      const int count = int(buffer[size_t(at) + 1]);
      at += 2;
      struct BoxVertex {
        double x, y, z, s, t;
      };
      std::vector<BoxVertex> polygon;
      double meanX = 0.0, meanZ = 0.0;
      for (int v = 0; v < count; ++v, at += valuesPerVertex) {
        const GLfloat* vertex = &buffer[size_t(at)];
        double eye[3];
        UnprojectFromBand(vertex[0], vertex[1], vertex[2], eye);
        // Undo the box's placement: centre one unit ahead, turned by minus the angle about y.
        const double cx = eye[0], cz = eye[2] + 1.0;
        const BoxVertex box{cx * std::cos(radians) + cz * std::sin(radians), eye[1],
                            -cx * std::sin(radians) + cz * std::cos(radians), vertex[7], vertex[8]};
        polygon.push_back(box);
        meanX += box.x / count;
        meanZ += box.z / count;
      }
      // The wall is the face the polygon's middle lies on; its corners may sit on a neighbour's edge too.
      const bool sideWall = std::fabs(meanX) > std::fabs(meanZ);
      const double side = sideWall ? std::copysign(1.0, meanX) : std::copysign(1.0, meanZ);
      for (const BoxVertex& box : polygon) {
        const double across = sideWall ? box.z : box.x;  // the coordinate along the wall
        worstOffSurface = std::fmax(worstOffSurface, std::fabs((sideWall ? box.x : box.z) - side));
        worstOffSurface = std::fmax(worstOffSurface, std::fabs(across) - 1.0);
        worstOffSurface = std::fmax(worstOffSurface, std::fabs(box.y) - 1.0);
        // Facing the wall from inside, the viewer's left is -x on the wall z = -1, +z on x = -1, and so on.
        const double towardsLeft = sideWall ? -side * across : side * across;
        const double s = (1.0 + towardsLeft) / 2.0;
        const double t = (box.y + 1.0) / 2.0;
        worstTexture = std::fmax(worstTexture, std::fmax(std::fabs(box.s - s), std::fabs(box.t - t)));
        ++vertices;
      }
    }
    EXPECT_GE(vertices, 6);
    // One step of 0.05 degrees moves a wall's edge about 9e-4 units; the float sum at 7200 calls lies 2.5e-4
    // radians short of 360 degrees.
    EXPECT_LT(worstOffSurface, 5e-5);
    EXPECT_LT(worstTexture, 5e-5);
    EXPECT_EQ(panoramaAngle, expected + 0.05f);
  }
}
