// preview_frame.cpp -- ray-casts the panorama box and lays the flat layers where the scene's projection puts them.
#include "preview_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "random.h"

namespace {

// The frame is 800 x 600 like the scene's window; with the band at rows 100 to 499 from the
// bottom, 100 rows remain below it (greeting line, billboard, sparkles) and 100 above it (banner).
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
constexpr int kBandBottom = 100;  // band viewport, rows from the bottom of the window
constexpr int kBandHeight = 400;
constexpr double kAspect = 800.0 / 600.0;
// kFocal is about 2.414; Project divides it by kAspect for x, so the horizontal scale is about
// 1.811.
const double kFocal = 1.0 / std::tan(22.5 * M_PI / 180.0);  // 45 degree vertical field of view

// Channels are on a 0..255 scale but are never clamped while drawing, so additive layers may
// exceed 255 until FrameToPicture clamps them.
struct Colour {
  double red, green, blue;
};

// Bilinear sample with the texture conventions of the scene: t = 0 is the bottom row, clamped edges.
Colour SampleTexture(const Picture& picture, double s, double t) {
  // Maps s to texel centres and clamps: for width 4, s = 0.5 gives fx = 1.5, so columns 1 and 2
  // get equal weight; s = 0 gives -0.5, which is clamped to column 0.
  const double fx = std::clamp(s * picture.width - 0.5, 0.0, picture.width - 1.0);
  // Rows are stored top first, so t is flipped: t = 1 gives fy = -0.5, which is clamped to the top
  // row.
  const double fy = std::clamp((1.0 - t) * picture.height - 0.5, 0.0, picture.height - 1.0);
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  // At the last column ax is 0, so clamping x1 to that same column only keeps the read inside the
  // picture.
  const int x1 = std::min(x0 + 1, picture.width - 1);
  const int y1 = std::min(y0 + 1, picture.height - 1);
  const double ax = fx - x0;
  const double ay = fy - y0;
  Colour result{0, 0, 0};
  const int xs[2] = {x0, x1};
  const int ys[2] = {y0, y1};
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      // The four weights are products of (1 - a) and a, so they sum to 1; only red, green and blue
      // are read, and alpha is ignored.
      const double w = (i ? ax : 1.0 - ax) * (j ? ay : 1.0 - ay);
      const unsigned char* p = PixelAt(picture, xs[i], ys[j]);
      result.red += w * p[0];
      result.green += w * p[1];
      result.blue += w * p[2];
    }
  }
  return result;
}

struct Frame {
  std::vector<Colour> pixels;  // rows top first, like the Picture records
};

Colour& FramePixel(Frame& frame, int x, int rowFromBottom) {
  // Row 0 from the bottom is stored row 599; there is no bounds check, so every caller clips x and
  // the row first.
  return frame.pixels[static_cast<size_t>(kFrameHeight - 1 - rowFromBottom) * kFrameWidth + x];
}

// Window position (x across, y up from the bottom) of an eye-space point in the full viewport.
void Project(double x, double y, double z, double& windowX, double& windowY) {
  // Perspective divide by -z (visible points have negative z), then normalised coordinates to the
  // window; the banner's x = -1..1 at z = -2.25 lands at about 78..722.
  windowX = (kFocal / kAspect * x / -z + 1.0) * kFrameWidth / 2.0;
  windowY = (kFocal * y / -z + 1.0) * kFrameHeight / 2.0;
}

// Texture-maps an upright rectangle of the window; additive or opaque.
void DrawFlatQuad(Frame& frame, const Picture& picture, double left, double bottom, double right, double top, double s0,
                  double s1, double t0, double t1, bool additive, double intensity) {
  // Scans only the clipped bounding box of the rectangle; the test below keeps each edge
  // half-open, so pixels on a shared edge are not covered twice.
  for (int y = std::max(0, static_cast<int>(std::floor(bottom)));
       y < std::min(kFrameHeight, static_cast<int>(std::ceil(top))); ++y) {
    for (int x = std::max(0, static_cast<int>(std::floor(left)));
         x < std::min(kFrameWidth, static_cast<int>(std::ceil(right))); ++x) {
      const double cx = x + 0.5;
      const double cy = y + 0.5;
      if (cx < left || cx >= right || cy < bottom || cy >= top) {
        continue;
      }
      // Interpolation is linear in window space, which matches perspective only because every quad
      // drawn here has one z for all four corners.
      const double s = s0 + (s1 - s0) * (cx - left) / (right - left);
      const double t = t0 + (t1 - t0) * (cy - bottom) / (top - bottom);
      const Colour c = SampleTexture(picture, s, t);
      Colour& out = FramePixel(frame, x, y);
      // Additive layers add the scaled texel; opaque layers replace the pixel whatever the
      // texture's alpha.
      if (additive) {
        out.red += c.red * intensity;
        out.green += c.green * intensity;
        out.blue += c.blue * intensity;
      } else {
        out = c;
      }
    }
  }
}

// The box's walls in box coordinates, as the scene draws them: slot picture and how s follows the wall.
Colour SampleWall(const ArtworkSet& art, double x, double y, double z, int wall) {
  // Box y runs from -1 to 1, and t from 0 to 1; on wallAhead x = -1 reads s = 1 and x = +1 reads s
  // = 0.
  const double t = (y + 1.0) / 2.0;
  switch (wall) {
    case 0:
      return SampleTexture(art.wallBehind, (x + 1.0) / 2.0, t);  // z = +1, bitmap 117
    case 1:
      return SampleTexture(art.wallRight, (1.0 - z) / 2.0, t);  // x = +1, bitmap 118
    case 2:
      return SampleTexture(art.wallLeft, (z + 1.0) / 2.0, t);  // x = -1, bitmap 119
    default:
      return SampleTexture(art.wallAhead, (1.0 - x) / 2.0, t);  // z = -1, bitmap 116
  }
}

// For each band pixel, builds the eye ray, turns it into box coordinates, finds the nearest of the
// four walls it meets, and samples that wall.
void DrawBand(Frame& frame, const ArtworkSet& art, double angleDegrees) {
  // Modelview = translate(0, 0, -1) * rotate(-angle about y); take the eye ray into box coordinates.
  const double a = angleDegrees * M_PI / 180.0;
  // toBox turns a point about y by +angle, the inverse of the modelview's turn by -angle.
  const double c = std::cos(a);
  const double s = std::sin(a);
  auto toBox = [&](double x, double z, double& bx, double& bz) {
    bx = c * x + s * z;
    bz = -s * x + c * z;
  };
  double ox = 0.0;
  double oz = 0.0;
  // The eye sits at box z = +1 before the turn (the box is pushed to -1), so after it the eye lies
  // on or inside the box and the nearest positive hit is the wall the ray leaves through.
  toBox(0.0, 1.0, ox, oz);
  for (int row = 0; row < kBandHeight; ++row) {
    for (int col = 0; col < kFrameWidth; ++col) {
      // Pixel centres map to -1..1: col 0 gives -0.99875 and col 799 gives +0.99875; ny spans only
      // the band's 400 rows.
      const double nx = (col + 0.5) / kFrameWidth * 2.0 - 1.0;
      const double ny = (row + 0.5) / kBandHeight * 2.0 - 1.0;
      const double dx = nx * kAspect / kFocal;
      const double dy = ny / kFocal;
      double bx = 0.0;
      double bz = 0.0;
      // The eye direction is (dx, dy, -1); turning about y leaves dy unchanged, so only x and z go
      // into box coordinates.
      toBox(dx, -1.0, bx, bz);
      double best = 1e30;
      int wall = 0;
      // Row order matches SampleWall's cases: 0 is z = +1, 1 is x = +1, 2 is x = -1, 3 is z = -1.
      const double planes[4][2] = {{0, 1}, {1, 1}, {1, -1}, {0, -1}};  // axis (0 z, 1 x), side
      for (int w = 0; w < 4; ++w) {
        const double d = planes[w][0] == 0 ? bz : bx;
        const double o = planes[w][0] == 0 ? oz : ox;
        // A ray parallel to a wall never meets it.
        if (std::fabs(d) < 1e-12) {
          continue;
        }
        const double hit = (planes[w][1] - o) / d;
        // The hit must be strictly positive, so that at angle 0, where the eye lies on the z = +1
        // plane, the hit at distance 0 is ignored.
        if (hit > 1e-9 && hit < best) {
          best = hit;
          wall = w;
        }
      }
      const double hx = ox + bx * best;
      // The origin's y is 0; the box has no floor or ceiling, so hy may pass ±1, and SampleTexture
      // then clamps to the edge row.
      const double hy = dy * best;
      const double hz = oz + bz * best;
      FramePixel(frame, col, kBandBottom + row) = SampleWall(art, hx, hy, hz, wall);
    }
  }
}

// Covers a square of side 2 * halfSize around the centre, clipped to rows rowLow..rowHigh-1, so
// snow stays in the band and sparkles stay below it.
void AddSprite(Frame& frame, const Picture& picture, double centreX, double centreY, double halfSize,
               const Colour& tint, int rowLow, int rowHigh) {
  for (int y = static_cast<int>(centreY - halfSize); y <= static_cast<int>(centreY + halfSize); ++y) {
    for (int x = static_cast<int>(centreX - halfSize); x <= static_cast<int>(centreX + halfSize); ++x) {
      if (x < 0 || x >= kFrameWidth || y < rowLow || y >= rowHigh) {
        continue;
      }
      const double s = (x + 0.5 - (centreX - halfSize)) / (2.0 * halfSize);
      // y counts up from the bottom, so t rises upward as the texture conventions expect.
      const double t = (y + 0.5 - (centreY - halfSize)) / (2.0 * halfSize);
      if (s < 0 || s > 1 || t < 0 || t > 1) {
        continue;
      }
      const Colour c = SampleTexture(picture, s, t);
      // Source colour weighted by itself, added: the blend the snow and sparkles use.
      const double r = c.red / 255.0 * tint.red;
      const double g = c.green / 255.0 * tint.green;
      const double b = c.blue / 255.0 * tint.blue;
      Colour& out = FramePixel(frame, x, y);
      // A texel of 128 with tint 1 adds 0.502² * 255, about 64; one of 255 adds the full 255.
      out.red += r * r * 255.0;
      out.green += g * g * 255.0;
      out.blue += b * b * 255.0;
    }
  }
}

void DrawSnow(Frame& frame, const ArtworkSet& art) {
  // With the fixed seed, every run gives the same 160 flakes; each flake draws x, y, then size, so
  // changing that order moves every flake.
  RandomState random = SeedRandom(42);
  for (int i = 0; i < 160; ++i) {
    const double x = NextRandom(random, 0.0, kFrameWidth);
    const double y = NextRandom(random, kBandBottom, kBandBottom + kBandHeight);
    const double size = NextRandom(random, 2.0, 9.0);
    AddSprite(frame, art.glow, x, y, size, Colour{0.86, 0.92, 1.0}, kBandBottom, kBandBottom + kBandHeight);
  }
}

void DrawGreetingLine(Frame& frame, const ArtworkSet& art, const char* text, double visibleRight) {
  // The strip is minified on screen (about 1.37 texels per pixel across), so trilinear filtering mixes in
  // the next mipmap level by log2(1.37), about 0.46: blend the half-size strip in by that much.
  const Picture halfStrip = ShrinkPicture(art.glyphStrip, 2);
  const double k = 0.07;
  for (size_t i = 0; i < std::strlen(text); ++i) {
    // The cell is the character code minus 32, so a space is cell 0 and 'A' is cell 33; u = cell /
    // 64 because the strip holds 64 cells, each 0.015625 wide.
    const int cell = text[i] - 32;
    // Glyphs step 2.45 units apart at z = -80 and are 2.24 units square, about 20 pixels wide on
    // screen.
    const double x0 = -43.0 + 35.0 * k * static_cast<double>(i);
    double left = 0, bottom = 0, right = 0, top = 0;
    Project(x0, -29.0, -80.0, left, bottom);
    Project(x0 + 32.0 * k, -29.0 + 32.0 * k, -80.0, right, top);
    if (left >= visibleRight) {
      continue;
    }
    const double u = cell / 64.0;
    const double visible = std::min(right, visibleRight);
    // s1 narrows the sampled range in proportion to the visible width, so the mask cuts a glyph
    // rather than squeezing it; 0.001 is trimmed from each side of the cell.
    const double s1 = u + 0.001 + (0.015625 - 0.002) * (visible - left) / (right - left);
    DrawFlatQuad(frame, art.glyphStrip, left, bottom, visible, top, u + 0.001, s1, 0.11, 0.89, true, 0.54);
    // Weights of 0.54 and 0.46 sum to 1, so the two passes together keep full brightness.
    DrawFlatQuad(frame, halfStrip, left, bottom, visible, top, u + 0.001, s1, 0.11, 0.89, true, 0.46);
  }
}

void DrawBillboardWithSparkles(Frame& frame, const ArtworkSet& art, double billboardX) {
  double left = 0, bottom = 0, right = 0, top = 0;
  // The billboard is 2 units square at z = -15; its rows come to about 1..97, below the band.
  Project(billboardX - 1.0, -5.2 - 1.0, -15.0, left, bottom);
  Project(billboardX + 1.0, -5.2 + 1.0, -15.0, right, top);
  DrawFlatQuad(frame, art.santa, left, bottom, right, top, 0, 1, 0, 1, false, 1.0);
  // The fixed seed fixes the sparkles too; back places each sparkle up to 6 units behind the
  // billboard in x.
  RandomState random = SeedRandom(7);
  for (int i = 0; i < 40; ++i) {
    const double back = NextRandom(random, 0.0, 1.0);
    double sx = 0, sy = 0;
    Project(billboardX - back * 6.0, -6.0 + NextRandom(random, -0.8, 0.8), -15.0 - NextRandom(random, 1.5, 3.0), sx,
            sy);
    // back = 0 gives channels from 0.7 to 1.2; back = 1 leaves a flat 0.2.
    const double fade = 1.0 - back;
    const Colour tint{NextRandom(random, 0.5, 1.0) * fade + 0.2, NextRandom(random, 0.5, 1.0) * fade + 0.2,
                      NextRandom(random, 0.5, 1.0) * fade + 0.2};
    // Even indices draw the star and odd ones the glow, 20 of each.
    const Picture& shape = (i % 2 == 0) ? art.star : art.glow;
    AddSprite(frame, shape, sx, sy, 7.0, tint, 0, kBandBottom);
  }
}

Picture FrameToPicture(const Frame& frame) {
  Picture picture = MakePicture(kFrameWidth, kFrameHeight);
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    unsigned char* out = &picture.rgba[i * 4];
    // Accumulated values are clamped to 0..255 and truncated; alpha is always opaque.
    out[0] = static_cast<unsigned char>(std::clamp(frame.pixels[i].red, 0.0, 255.0));
    out[1] = static_cast<unsigned char>(std::clamp(frame.pixels[i].green, 0.0, 255.0));
    out[2] = static_cast<unsigned char>(std::clamp(frame.pixels[i].blue, 0.0, 255.0));
    out[3] = 255;
  }
  return picture;
}

}  // namespace

Picture RenderPanoramaBand(const ArtworkSet& art, double panoramaAngle) {
  Frame frame;
  frame.pixels.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, Colour{0, 0, 0});
  DrawBand(frame, art, panoramaAngle);
  // The band's top is 600 - 100 - 400 = 100 stored rows from the top, so the crop keeps stored
  // rows 100..499.
  return CropPicture(FrameToPicture(frame), 0, kFrameHeight - kBandBottom - kBandHeight, kFrameWidth, kBandHeight);
}

Picture RenderPreviewFrame(const ArtworkSet& art, double panoramaAngle, const char* greetingLine, double billboardX) {
  Frame frame;
  frame.pixels.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, Colour{0, 0, 0});
  double left = 0, bottom = 0, right = 0, top = 0;
  // The banner covers rows from about 511 to 591, above the band.
  Project(-1.0, 0.78 - 0.125, -2.25, left, bottom);
  Project(1.0, 0.78 + 0.125, -2.25, right, top);
  DrawFlatQuad(frame, art.banner, left, bottom, right, top, 0, 1, 0, 1, false, 1.0);
  // Drawing order matters: the band overwrites its rows opaquely, then snow adds onto it.
  DrawBand(frame, art, panoramaAngle);
  DrawSnow(frame, art);
  // The reveal mask hides the line to the right of the billboard's right edge.
  double maskLeft = 0, unused = 0;
  // Only the window x is used; glyphs that start at or past it are skipped, and the glyph it
  // crosses is cut.
  Project(billboardX + 1.0, 0.0, -15.0, maskLeft, unused);
  DrawGreetingLine(frame, art, greetingLine, maskLeft);
  // Drawn last and opaque, the billboard covers any part of the greeting line (rows from about 37
  // to 58) beneath it, while its sparkles add on top.
  DrawBillboardWithSparkles(frame, art, billboardX);
  return FrameToPicture(frame);
}
