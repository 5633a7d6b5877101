// Band test support: planted pictures that make every wall and every seam identifiable, and the band's projection.
#include "tests/scene/band_fixtures.h"

#include <cmath>
#include <numbers>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "scene/scene_host.h"
#include "tests/support/resource_tables.h"
#include "tests/support/test_bitmaps.h"
#include "tests/support/warning_boxes.h"

namespace {

// Index by slot - 1.
constexpr Rgb wallColours[4] = {{220, 60, 60}, {60, 220, 60}, {60, 60, 220}, {220, 220, 60}};
// Index i: the corner between wallsLeftToRight[i] and the wall to its right.
constexpr Rgb seamColours[4] = {{60, 220, 220}, {220, 60, 220}, {140, 140, 140}, {250, 160, 40}};
// Bitmaps 120 to 124 only need to exist for the scene, not to be told apart, so they share this
// flat grey.
constexpr Rgb plainGrey = {128, 128, 128};

// Index of the slot in wallsLeftToRight; with the order {2, 4, 1, 3}, slot 1 gives 2 and slot 3
// gives 3.
int ScreenOrder(int slot) {
  for (int i = 0; i < 4; ++i)
    if (wallsLeftToRight[i] == slot) return i;
  return -1;
}

// The scene's projection: 45 degrees vertically, aspect 4:3, near 0.1 (as a float), far 100.
constexpr double aspect = 800.0 / 600.0;
// The float 0.1 widened to double, so this projection matches the float value GL receives rather
// than exactly 0.1.
constexpr double nearPlane = double(0.1f);
constexpr double farPlane = 100.0;
// f = 1 / tan(22.5 degrees), about 2.414, for a 45 degree vertical field; x is further divided by
// the aspect.
double FocalLength() { return 1.0 / std::tan(22.5 * std::numbers::pi / 180.0); }

}  // namespace

Rgb WallColour(int slot) { return wallColours[slot - 1]; }

// The right wall must follow the left one cyclically in screen order; for SeamColour(3, 2), slot 3
// sits at index 3, (3 + 1) % 4 = 0 holds slot 2, and the colour is seamColours[3].
Rgb SeamColour(int leftSlot, int rightSlot) {
  const int left = ScreenOrder(leftSlot);
  EXPECT_EQ(wallsLeftToRight[(left + 1) % 4], rightSlot) << "walls " << leftSlot << " and " << rightSlot
                                                          << " do not meet";
  return seamColours[left];
}

void PlantBandPictures(Rgb glow) {
  // Bitmap 115 is the glow in one flat colour; the walls follow as 115 + slot, numbers 116 to 119.
  PlantBitmap(115, WriteBitmapFile(8, 8, [&](int, int) { return glow; }));
  for (int slot = 1; slot <= 4; ++slot) {
    const int order = ScreenOrder(slot);
    const Rgb rightEdge = seamColours[order];            // s = 0: on screen the wall's right edge
    // (order + 3) % 4 is the wall to the left in screen order, so this left edge takes the colour
    // of that corner; slot 2 at order 0 takes seamColours[3], the same colour as wall 3's right
    // edge.
    const Rgb leftEdge = seamColours[(order + 3) % 4];   // s = 1: its left edge
    PlantBitmap(115 + slot, WriteBitmapFile(wallPictureWidth, wallPictureHeight, [&](int column, int) {
            if (column < seamColumns) return rightEdge;
            if (column >= wallPictureWidth - seamColumns) return leftEdge;
            return wallColours[slot - 1];
          }));
  }
  for (int number = 120; number <= 124; ++number) PlantBitmap(number, WriteBitmapFile(8, 8, [](int, int) { return plainGrey; }));
}

// w = -eyeZ is the distance in front of the eye, so visible points have negative eyeZ; x and y
// divide by it and then map from -1..1 onto the viewport, and depth maps to 0..1.
WindowPoint ProjectInBand(double eyeX, double eyeY, double eyeZ) {
  const double f = FocalLength();
  const double w = -eyeZ;
  const double ndcX = f / aspect * eyeX / w;
  const double ndcY = f * eyeY / w;
  // At eyeZ = -nearPlane the sum is (f - n) / (n - f) = -1, so a point on the near plane gets
  // window depth 0.
  const double ndcZ = ((farPlane + nearPlane) / (nearPlane - farPlane) * eyeZ +
                       2.0 * farPlane * nearPlane / (nearPlane - farPlane)) / w;
  return WindowPoint{bandViewport[0] + bandViewport[2] * (ndcX + 1.0) / 2.0,
                     bandViewport[1] + bandViewport[3] * (ndcY + 1.0) / 2.0, (ndcZ + 1.0) / 2.0};
}

void UnprojectFromBand(double windowX, double windowY, double windowZ, double eye[3]) {
  const double f = FocalLength();
  const double ndcX = (windowX - bandViewport[0]) / bandViewport[2] * 2.0 - 1.0;
  const double ndcY = (windowY - bandViewport[1]) / bandViewport[3] * 2.0 - 1.0;
  const double ndcZ = windowZ * 2.0 - 1.0;
  // Inverts the depth mapping: window depth 0 gives ndcZ = -1, a denominator of -2 * far, and eye
  // z = -near.
  eye[2] = 2.0 * farPlane * nearPlane / ((farPlane - nearPlane) * ndcZ - (farPlane + nearPlane));
  // x and y are scaled back by the recovered distance -eye[2], undoing the divide in
  // ProjectInBand.
  eye[0] = ndcX * -eye[2] * aspect / f;
  eye[1] = ndcY * -eye[2] / f;
}

void BeginBandFrame() {
  // Clears to black with zero alpha, so any lit pixel afterwards comes from the layers drawn into
  // the band.
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glViewport(bandViewport[0], bandViewport[1], bandViewport[2], bandViewport[3]);
}

// Each channel is compared separately; one channel off by more than the tolerance fails the match.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb colour) {
  char text[48];
  // 48 bytes hold three ints in this format with room to spare.
  std::snprintf(text, sizeof text, "(%d, %d, %d)", colour.r, colour.g, colour.b);
  return text;
}

// Boxes are recorded from before the window opens, and the pictures and the clock are set before
// InitScene so that it starts over the planted bitmaps at the chosen tick.
void BandTest::OpenScene(Rgb glow, uint32_t startTick) {
  StartRecordingBoxes();
  ASSERT_TRUE(OpenGlHarness(&harness));
  PlantBandPictures(glow);
  SetTestTickCount(startTick);
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  sceneOpen = true;
}

void BandTest::OpenSceneWithShippedPictures() {
  StartRecordingBoxes();
  ASSERT_TRUE(OpenGlHarness(&harness));
  SetTestTickCount(1000u);
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  sceneOpen = true;
}

// Also runs after a failed assertion in OpenScene: the scene is shut only if it opened, and the
// embedded resources and system clock are always restored for the next test.
void BandTest::TearDown() {
  if (sceneOpen) ShutdownScene();
  CloseGlHarness(&harness);
  UseEmbeddedResources();
  UseSystemClock();
}
