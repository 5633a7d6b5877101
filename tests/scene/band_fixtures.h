// Band test support: planted pictures that make every wall and every seam identifiable, and the band's projection.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/gl_harness.h"

// Wall pictures are 32 x 8: two columns of seam colour at each side edge and the wall's own colour between.
// Seen from inside, a picture shows mirrored, so its s = 0 edge is the wall's right edge on screen; the edge
// colours are chosen so that the two edges meeting at a corner share one colour.
inline constexpr int wallPictureWidth = 32;
inline constexpr int wallPictureHeight = 8;
inline constexpr int seamColumns = 2;

// The walls' slots from left to right across the screen, cyclically.
inline constexpr int wallsLeftToRight[4] = {2, 4, 1, 3};

Rgb WallColour(int slot);                        // slot 1 to 4: the wall's own colour
Rgb SeamColour(int leftSlot, int rightSlot);     // the colour at the corner where these two walls meet

// Plants bitmaps 115 to 124: the glow (115) all in `glow`, the four walls as above, the rest plain grey.
void PlantBandPictures(Rgb glow);

// Where an eye-space point lands in the band viewport, in window pixels from the window's bottom left,
// with its window depth; the scene's projection worked out here, not read back from GL.
struct WindowPoint {
  double x, y, z;
};
WindowPoint ProjectInBand(double eyeX, double eyeY, double eyeZ);
// The way back: the eye-space point at a window position and depth inside the band viewport.
void UnprojectFromBand(double windowX, double windowY, double windowZ, double eye[3]);

// Clears and sets up the band as DrawScene leaves it for its band layers.
void BeginBandFrame();

bool Near(Rgb a, Rgb b, int tolerance);
std::string Describe(Rgb colour);

// A display window with the scene initialised over the planted pictures (test clock at `startTick`), or over
// the pictures the program carries.
class BandTest : public ::testing::Test {
 protected:
  void OpenScene(Rgb glow, uint32_t startTick = 1000u);
  void OpenSceneWithShippedPictures();
  void TearDown() override;
  GlHarness harness{};
  bool sceneOpen = false;
};
