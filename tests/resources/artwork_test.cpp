// Structural checks on the committed pictures: sizes and formats, and the places other code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "scene/glyph_repertoire.h"
#include "tests/support/test_paths.h"

namespace {

struct LoadedBitmap {
  std::vector<unsigned char> bytes;
  DecodedBitmap bitmap{};
  bool ok = false;
};

LoadedBitmap LoadPicture(const std::string& name) {
  LoadedBitmap loaded;
  std::ifstream file(SourcePath("resources/" + name), std::ios::binary);
  loaded.bytes.assign(std::istreambuf_iterator<char>(file), {});
  loaded.ok = !loaded.bytes.empty() && DecodeBitmapFile(loaded.bytes.data(), loaded.bytes.size(), &loaded.bitmap) == 1;
  return loaded;
}

struct Colour {
  int red, green, blue, alpha;
  int Brightest() const { return std::max({red, green, blue}); }
};

// x from the left, y from the top, as one looks at the picture.
Colour At(const DecodedBitmap& bitmap, int x, int y) {
  const unsigned char* p = bitmap.bits + static_cast<size_t>(bitmap.height - 1 - y) * bitmap.stride +
                           static_cast<size_t>(x) * (bitmap.bitsPerPixel / 8);
  return Colour{p[2], p[1], p[0], bitmap.bitsPerPixel == 32 ? p[3] : 255};
}

bool IsBlack(const Colour& c) { return c.red == 0 && c.green == 0 && c.blue == 0; }

uint32_t Little32(const std::vector<unsigned char>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

struct Expected {
  const char* name;
  int width, height, bitsPerPixel;
};

const Expected kPictures[] = {
    {"100-launcher-skin.bmp", 300, 154, 24},
    {"101-icon-32.bmp", 32, 32, 32},
    {"101-icon-64.bmp", 64, 64, 32},
    {"115-glow.bmp", 64, 64, 24},
    {"116-wall-ahead.bmp", 256, 256, 24},
    {"117-wall-behind.bmp", 256, 256, 24},
    {"118-wall-right.bmp", 256, 256, 24},
    {"119-wall-left.bmp", 256, 256, 24},
    {"120-banner-merry-christmas.bmp", 512, 64, 24},
    {"121-billboard-santa.bmp", 128, 128, 24},
    {"122-glyph-strip.bmp", 2048, 32, 24},
    {"123-star.bmp", 64, 64, 24},
    {"124-banner-happy-new-year.bmp", 512, 64, 24},
    {"125-glyph-strip-extra.bmp", 2048, 128, 24},
};

}  // namespace

TEST(ArtworkFiles, EachPictureHasItsSizeDepthAndHeader) {
  for (const Expected& expected : kPictures) {
    SCOPED_TRACE(expected.name);
    const LoadedBitmap loaded = LoadPicture(expected.name);
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.bitmap.width, expected.width);
    EXPECT_EQ(loaded.bitmap.height, expected.height);
    EXPECT_EQ(loaded.bitmap.bitsPerPixel, expected.bitsPerPixel);
    const uint32_t headerSize = Little32(loaded.bytes, 14);
    const uint32_t compression = Little32(loaded.bytes, 30);
    if (expected.bitsPerPixel == 24) {
      // The classic header, no compression: what the Windows loader and GL_BGR_EXT uploads expect.
      EXPECT_EQ(headerSize, 40u);
      EXPECT_EQ(compression, 0u);
    } else {
      // Alpha only survives loading when the header declares it: a V4 (or later) header with bit-field masks.
      EXPECT_GE(headerSize, 108u);
      EXPECT_EQ(compression, 3u);
      EXPECT_EQ(Little32(loaded.bytes, 54), 0x00FF0000u);
      EXPECT_EQ(Little32(loaded.bytes, 58), 0x0000FF00u);
      EXPECT_EQ(Little32(loaded.bytes, 62), 0x000000FFu);
      EXPECT_EQ(Little32(loaded.bytes, 66), 0xFF000000u);
    }
  }
}

TEST(LauncherSkin, CloseButtonIsRedWithADarkCrossAndStaysInsideTheCloseBox) {
  const LoadedBitmap skin = LoadPicture("100-launcher-skin.bmp");
  ASSERT_TRUE(skin.ok);
  int redInside = 0;
  int redOutside = 0;
  for (int y = 0; y < 154; ++y) {
    for (int x = 0; x < 300; ++x) {
      const Colour c = At(skin.bitmap, x, y);
      if (c.red < 150 || c.red - c.green < 80 || c.red - c.blue < 80) continue;
      const bool inBox = x >= 276 && x < 291 && y >= 5 && y < 22;  // the close box's hot area
      ++(inBox ? redInside : redOutside);
    }
  }
  EXPECT_GE(redInside, 60);  // a round button, not a speck
  EXPECT_EQ(redOutside, 0);
  // The cross runs through the middle of the box.
  int darkInMiddle = 0;
  for (int y = 12; y <= 14; ++y)
    for (int x = 282; x <= 284; ++x) darkInMiddle += At(skin.bitmap, x, y).Brightest() < 110 ? 1 : 0;
  EXPECT_GE(darkInMiddle, 3);
}

TEST(LauncherSkin, ButtonFramesAreDarkAtTheirEdgesAndEmptyInside) {
  const LoadedBitmap skin = LoadPicture("100-launcher-skin.bmp");
  ASSERT_TRUE(skin.ok);
  struct Frame {
    int left, right;  // right outside
  };
  const int top = 117;
  const int bottom = 140;  // outside
  for (const Frame& frame : {Frame{48, 112}, Frame{188, 252}}) {
    SCOPED_TRACE(frame.left);
    const int middleX = (frame.left + frame.right) / 2;
    const int middleY = (top + bottom) / 2;
    EXPECT_LT(At(skin.bitmap, middleX, top).Brightest(), 110);
    EXPECT_LT(At(skin.bitmap, middleX, bottom - 1).Brightest(), 110);
    EXPECT_LT(At(skin.bitmap, frame.left, middleY).Brightest(), 110);
    EXPECT_LT(At(skin.bitmap, frame.right - 1, middleY).Brightest(), 110);
    // No text or marks inside: only a smooth light face, so the program's labels read clearly.
    for (int y = top + 2; y < bottom - 2; ++y)
      for (int x = frame.left + 3; x < frame.right - 3; ++x) ASSERT_GT(At(skin.bitmap, x, y).Brightest(), 200);
  }
}

TEST(LauncherSkin, PanelIsPlainGrey230WhereTheLabelsAndOptionsGo) {
  const LoadedBitmap skin = LoadPicture("100-launcher-skin.bmp");
  ASSERT_TRUE(skin.ok);
  struct Area {
    int left, top, right, bottom;  // right and bottom outside
  };
  const Area calm[] = {
      {100, 30, 296, 115},   // "Video Mode", both options and the space round them
      {113, 117, 187, 141},  // between the two buttons
      {4, 142, 296, 151},    // below the buttons
  };
  for (const Area& area : calm) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const Colour c = At(skin.bitmap, x, y);
        ASSERT_TRUE(c.red == 230 && c.green == 230 && c.blue == 230) << "at " << x << "," << y;
      }
    }
  }
}

TEST(LauncherSkin, TitleBandShadesDarkerDownwardsAndEndsInADarkLine) {
  const LoadedBitmap skin = LoadPicture("100-launcher-skin.bmp");
  ASSERT_TRUE(skin.ok);
  const int x = 60;
  int previous = 256;
  for (int y = 2; y <= 24; y += 2) {
    const int level = At(skin.bitmap, x, y).Brightest();
    EXPECT_LE(level, previous) << "row " << y;
    previous = level;
  }
  EXPECT_GE(At(skin.bitmap, x, 2).Brightest() - At(skin.bitmap, x, 24).Brightest(), 25);
  EXPECT_LT(At(skin.bitmap, x, 26).Brightest(), 110);
}

TEST(GlyphStrip, InkStaysInsideEachCellsWindow) {
  const LoadedBitmap strip = LoadPicture("122-glyph-strip.bmp");
  ASSERT_TRUE(strip.ok);
  for (int x = 0; x < 2048; ++x) {
    const int column = x % 32;
    for (int y = 0; y < 32; ++y) {
      const int rowFromBottom = 31 - y;
      const bool window = rowFromBottom >= 2 && rowFromBottom <= 29 && column >= 1 && column <= 30;
      if (!window) {
        ASSERT_TRUE(IsBlack(At(strip.bitmap, x, y))) << "cell " << x / 32 << " at " << column << "," << y;
      }
    }
  }
}

// The colours a 32 x 32 glyph cell adds up to, and where its ink (any channel at 64 or more) lies.
struct CellInk {
  long red = 0, green = 0, blue = 0;
  int pixels = 0;
  int lowest = 32, highest = -1;  // rows from the cell's top
};

CellInk MeasureCell(const DecodedBitmap& bitmap, int left, int top) {
  CellInk ink;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Colour c = At(bitmap, left + x, top + y);
      ink.red += c.red;
      ink.green += c.green;
      ink.blue += c.blue;
      if (c.Brightest() >= 64) {
        ++ink.pixels;
        ink.lowest = std::min(ink.lowest, y);
        ink.highest = std::max(ink.highest, y);
      }
    }
  }
  return ink;
}

// The second strip: four rows of 64 cells, the font's repertoire in order from the top left, each cell drawn like
// the stored strip's (golden ink inside the same window), and the cells past the last glyph black.
TEST(GlyphStrip, TheSecondStripHoldsEachExtraGlyphInTheStoredStyle) {
  const LoadedBitmap strip = LoadPicture("125-glyph-strip-extra.bmp");
  ASSERT_TRUE(strip.ok);
  for (int cell = 0; cell < extraStripColumns * extraStripRows; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const int left = cell % 64 * 32, top = cell / 64 * 32;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const int rowFromBottom = 31 - y;
        if (rowFromBottom < 2 || rowFromBottom > 29 || x < 1 || x > 30) {
          ASSERT_TRUE(IsBlack(At(strip.bitmap, left + x, top + y))) << x << "," << y;
        }
      }
    }
    const CellInk ink = MeasureCell(strip.bitmap, left, top);
    if (cell >= extraGlyphCount) {
      EXPECT_EQ(ink.red + ink.green + ink.blue, 0);
      continue;
    }
    EXPECT_GE(ink.pixels, 12);
    EXPECT_GT(ink.red, ink.green);
    EXPECT_GT(ink.green, ink.blue);
    // Letters (from the accented capitals on) fill most of the rows the font shows, as the stored ones do, and
    // so take in the deeper gold of the shading's lower part; the quotes sit in its pale top alone.
    if (cell >= 17) {
      EXPECT_LT(ink.blue * 2, ink.red);
      EXPECT_GE(ink.highest - ink.lowest + 1, 20);
    }
  }
}

TEST(GlyphStrip, DrawnCellsHoldGoldenCapitalsAndTheOthersAreBlack) {
  const LoadedBitmap strip = LoadPicture("122-glyph-strip.bmp");
  ASSERT_TRUE(strip.ok);
  const std::string drawn = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.:-";
  for (int cell = 0; cell < 64; ++cell) {
    const char code = static_cast<char>(32 + cell);
    SCOPED_TRACE(std::string("character '") + code + "'");
    const CellInk ink = MeasureCell(strip.bitmap, cell * 32, 0);
    if (drawn.find(code) == std::string::npos) {
      EXPECT_EQ(ink.red + ink.green + ink.blue, 0);
      continue;
    }
    EXPECT_GE(ink.pixels, 12);
    EXPECT_GT(ink.red, ink.green);  // gold: red over green over blue, with little blue
    EXPECT_GT(ink.green, ink.blue);
    EXPECT_LT(ink.blue * 2, ink.red);
    // Letters and digits fill most of the rows the font shows (t 0.11 to 0.89 is rows 3.5 to 28.5).
    if (std::isalnum(static_cast<unsigned char>(code))) {
      EXPECT_GE(ink.highest - ink.lowest + 1, 20);
    }
  }
}

TEST(AddedPictures, GlowAndStarAreExactlyBlackRoundTheirBorders) {
  // Both are added onto the frame, so any colour near the border would show as a square.
  for (const char* name : {"115-glow.bmp", "123-star.bmp"}) {
    SCOPED_TRACE(name);
    const LoadedBitmap loaded = LoadPicture(name);
    ASSERT_TRUE(loaded.ok);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const int edgeDistance = std::min({x, y, 63 - x, 63 - y});
        if (edgeDistance < 4) {
          ASSERT_TRUE(IsBlack(At(loaded.bitmap, x, y))) << "at " << x << "," << y;
        }
      }
    }
  }
}

TEST(AddedPictures, GlowIsWhiteAndFadesOutwardsFromABrightCentre) {
  const LoadedBitmap glow = LoadPicture("115-glow.bmp");
  ASSERT_TRUE(glow.ok);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Colour c = At(glow.bitmap, x, y);
      ASSERT_TRUE(c.red == c.green && c.green == c.blue) << "at " << x << "," << y;
    }
  EXPECT_GE(At(glow.bitmap, 32, 32).red, 240);
  // Along each axis outwards from the centre the glow never brightens again.
  const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& d : directions) {
    int previous = 256;
    for (int step = 0; step < 32; ++step) {
      const int level = At(glow.bitmap, 32 + d[0] * step, 32 + d[1] * step).red;
      EXPECT_LE(level, previous);
      previous = level;
    }
  }
}

TEST(AddedPictures, StarIsWhiteWithFivePointsOneUpright) {
  const LoadedBitmap star = LoadPicture("123-star.bmp");
  ASSERT_TRUE(star.ok);
  EXPECT_GE(At(star.bitmap, 32, 32).red, 200);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Colour c = At(star.bitmap, x, y);
      ASSERT_TRUE(c.red == c.green && c.green == c.blue) << "at " << x << "," << y;
    }
  // Along the five tip directions (the first straight up) the star is lit; halfway between them it is dark.
  const double radius = 19.0;
  for (int k = 0; k < 10; ++k) {
    const double angle = (-90.0 + 36.0 * k) * M_PI / 180.0;  // y grows downwards
    const int x = static_cast<int>(std::lround(32.0 + radius * std::cos(angle)));
    const int y = static_cast<int>(std::lround(32.0 + radius * std::sin(angle)));
    if (k % 2 == 0) {
      EXPECT_GE(At(star.bitmap, x, y).red, 150) << "tip " << k / 2;
    } else {
      EXPECT_LE(At(star.bitmap, x, y).red, 40) << "notch " << k / 2;
    }
  }
}

TEST(OpaquePictures, BannersAndBillboardStandOnBlack) {
  for (const char* name :
       {"120-banner-merry-christmas.bmp", "124-banner-happy-new-year.bmp", "121-billboard-santa.bmp"}) {
    SCOPED_TRACE(name);
    const LoadedBitmap loaded = LoadPicture(name);
    ASSERT_TRUE(loaded.ok);
    const DecodedBitmap& b = loaded.bitmap;
    int bright = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const Colour c = At(b, x, y);
        if (x == 0 || y == 0 || x == b.width - 1 || y == b.height - 1) {
          EXPECT_LE(c.Brightest(), 16) << x << "," << y;
        }
        bright += c.Brightest() >= 128 ? 1 : 0;
      }
    EXPECT_GE(bright * 5, b.width * b.height / 2);  // at least a tenth of the picture is the picture
  }
}

TEST(Icon, SnowflakeIsOpaqueOnATransparentSquare) {
  for (const char* name : {"101-icon-32.bmp", "101-icon-64.bmp"}) {
    SCOPED_TRACE(name);
    const LoadedBitmap loaded = LoadPicture(name);
    ASSERT_TRUE(loaded.ok);
    const DecodedBitmap& b = loaded.bitmap;
    const int last = b.width - 1;
    for (const auto& corner : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
      EXPECT_EQ(At(b, corner.first, corner.second).alpha, 0);
    EXPECT_EQ(At(b, b.width / 2, b.height / 2).alpha, 255);
    int opaque = 0;
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) opaque += At(b, x, y).alpha == 255 ? 1 : 0;
    EXPECT_GT(opaque, b.width * b.height / 8);
    EXPECT_LT(opaque, b.width * b.height * 3 / 4);
  }
}

namespace {

// Mean absolute difference, over every row and channel, between column a of one wall and column b of another.
double ColumnDifference(const DecodedBitmap& left, int a, const DecodedBitmap& right, int b) {
  double sum = 0.0;
  for (int y = 0; y < left.height; ++y) {
    const Colour p = At(left, a, y);
    const Colour q = At(right, b, y);
    sum += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
  }
  return sum / (3.0 * left.height);
}

// The usual step from one column to the next just inside the join: three steps on each side of it.
double StepsBesideJoin(const DecodedBitmap& onLeft, const DecodedBitmap& onRight) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) {
    sum += ColumnDifference(onLeft, i, onLeft, i + 1);
    sum += ColumnDifference(onRight, onRight.width - 2 - i, onRight, onRight.width - 1 - i);
  }
  return sum / 6.0;
}

}  // namespace

// From inside the box each wall shows mirrored, and across the screen the walls follow in the cyclic order
// of bitmaps 117, 119, 116, 118. Mirrored, a wall's left screen edge is its last column and its right screen
// edge its first, so 117's first column meets 119's last, 119's first meets 116's last, and so on round.
TEST(PanoramaWalls, NeighboursMeetWithoutASeamAllTheWayRound) {
  const char* screenOrder[] = {"117-wall-behind.bmp", "119-wall-left.bmp", "116-wall-ahead.bmp", "118-wall-right.bmp"};
  LoadedBitmap walls[4];
  for (int i = 0; i < 4; ++i) {
    walls[i] = LoadPicture(screenOrder[i]);
    ASSERT_TRUE(walls[i].ok) << screenOrder[i];
  }
  for (int i = 0; i < 4; ++i) {
    const DecodedBitmap& onLeft = walls[i].bitmap;
    const DecodedBitmap& onRight = walls[(i + 1) % 4].bitmap;
    SCOPED_TRACE(std::string(screenOrder[i]) + " then " + screenOrder[(i + 1) % 4]);
    // The step across the join is no bigger than the steps beside it (a wrong neighbour makes it 6 to 25
    // times bigger with these pictures).
    const double join = ColumnDifference(onLeft, 0, onRight, onRight.width - 1);
    EXPECT_LE(join, 2.5 * StepsBesideJoin(onLeft, onRight) + 2.0);
  }
}

TEST(PanoramaWalls, EachWallHasDarkSkyAboveAndSnowBelow) {
  // Also catches a picture stored upside down (the rows must run from the bottom of the picture up).
  for (const char* name : {"116-wall-ahead.bmp", "117-wall-behind.bmp", "118-wall-right.bmp", "119-wall-left.bmp"}) {
    SCOPED_TRACE(name);
    const LoadedBitmap wall = LoadPicture(name);
    ASSERT_TRUE(wall.ok);
    double top = 0.0;
    double bottom = 0.0;
    for (int x = 0; x < wall.bitmap.width; ++x) {
      top += At(wall.bitmap, x, 2).Brightest();
      bottom += At(wall.bitmap, x, wall.bitmap.height - 3).Brightest();
    }
    top /= wall.bitmap.width;
    bottom /= wall.bitmap.width;
    EXPECT_LT(top, 70.0);
    EXPECT_GT(bottom, top + 80.0);
  }
}
