// draw_landscape.cpp -- composes the night panorama: where the village, the forests and the moon stand.
#include <algorithm>
#include <cmath>

#include "artwork.h"
#include "landscape.h"

namespace {

// Fixed seeds make every run draw the same panorama; kRidgeSeed + 1 feeds the mountains and
// kTreeSeed + 1 to + 3 the three layers of trees.
constexpr uint64_t kRidgeSeed = 0x11D6E5;
constexpr uint64_t kTreeSeed = 0x7EE5;

// Design x of each wall's stretch, as the panorama is seen: behind, left, ahead (the first view), right.
constexpr double kVillageX = 960.0;   // middle of the wall straight ahead on the first frame
// PaintMidForest keeps a 30-unit clearing round this x for the cabin.
constexpr double kCabinX = 190.0;     // behind the viewer at the start
constexpr double kSnowmanX = 1335.0;  // on the right-hand wall

// The three ridges, farthest first: the mid hills carry the forest, village and cabin; the near
// field carries the snowman and the foreground pines.
struct Scenery {
  Ridge farHills;
  Ridge midHills;
  Ridge nearField;
};

// All three ridges take from one random stream in this order, so reordering or adding a call
// changes every later ridge.
Scenery PlanScenery() {
  RandomState random = SeedRandom(kRidgeSeed);
  Scenery scenery;
  scenery.farHills = MakeRidge(random, 160.0, 6.0, 2, 4, 0.55);
  scenery.midHills = MakeRidge(random, 181.0, 7.0, 2, 4, 0.5);
  scenery.nearField = MakeRidge(random, 214.0, 6.0, 3, 3, 0.5);
  return scenery;
}

// WrappedOffset lets the test work across the seam; the village covers 250 design units, 835 to
// 1085.
bool InVillage(double x) { return std::fabs(WrappedOffset(x, kVillageX)) < 125.0; }

// Forests thicken and thin out round the panorama.
double ForestDensity(double x) {
  // The product stays in [-1, 1], so the density stays in [0, 1], and it repeats once per
  // kDesignWidth, so it matches itself at the seam.
  return 0.5 + 0.5 * std::sin(2.0 * M_PI * 3.0 * x / kDesignWidth + 1.3) * std::cos(2.0 * M_PI * x / kDesignWidth);
}

void PaintFarForest(cairo_t* cr, const Ridge& ridge) {
  RandomState random = SeedRandom(kTreeSeed + 1);
  const Rgb colour{0.10, 0.15, 0.25};
  // Height and keep are drawn before the skip test, so each place along the panorama uses the same
  // draws whether or not a tree is kept there.
  for (double x = 0.0; x < kDesignWidth; x += NextRandom(random, 3.0, 7.0)) {
    const double height = NextRandom(random, 5.0, 10.0);
    const double keep = NextRandom(random, 0.0, 1.0);
    if (keep > ForestDensity(x) || InVillage(x)) {
      continue;
    }
    const double baseY = RidgeHeight(ridge, x) + 2.0;
    DrawWrapped(cr, [&] { PaintFarPine(cr, x, baseY, height, colour); });
  }
}

void PaintMidForest(cairo_t* cr, const Ridge& ridge) {
  RandomState random = SeedRandom(kTreeSeed + 2);
  const PineStyle style{Rgb{0.07, 0.14, 0.16}, Rgb{0.16, 0.27, 0.30}, Rgb{0.66, 0.73, 0.92}, 0.6};
  for (double x = 0.0; x < kDesignWidth; x += NextRandom(random, 7.0, 14.0)) {
    const double height = NextRandom(random, 16.0, 30.0);
    const double keep = NextRandom(random, 0.0, 1.0);
    // Drawn before the skip test for the same reason; each tree gets its own stream, so its shape
    // does not depend on how many numbers PaintPine uses.
    const uint64_t treeSeed = NextRandomBits(random);
    // Shifting x by 200 offsets this forest's density pattern from the far one's, and the factor
    // 0.9 makes the keep test fail at least one time in ten.
    if (keep > ForestDensity(x + 200.0) * 0.9 || InVillage(x) || std::fabs(WrappedOffset(x, kCabinX)) < 30.0) {
      continue;
    }
    const double baseY = RidgeHeight(ridge, x) + 4.0;
    DrawWrapped(cr, [&] {
      RandomState tree = SeedRandom(treeSeed);
      PaintPine(cr, tree, x, baseY, height, style);
    });
  }
}

// The ground under a building: the lower of the ridge heights at its two corners, sunk a little.
double GroundUnder(const Ridge& ridge, double x, double halfWidth) {
  // The larger y is the lower point; ridge heights 180 and 183 give 185.5.
  return std::max(RidgeHeight(ridge, x - halfWidth), RidgeHeight(ridge, x + halfWidth)) + 2.5;
}

void PaintSnowDrift(cairo_t* cr, double x, double y, double halfWidth, const Rgb& colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, halfWidth, 3.0);
  SetSource(cr, colour);
  // The unit half-circle from π to 2π is the upper half; scaled, it is a mound 2 * halfWidth wide
  // and 3 high with its flat side at y.
  cairo_arc(cr, 0, 0, 1.0, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

// dx is each building's offset from kVillageX.
void PaintVillage(cairo_t* cr, const Ridge& ridge) {
  struct House {
    double dx, width, wallHeight;
    Rgb wall;
    int windows;
    bool chimney;
  };
  // Back row first, then the front row overlapping it.
  const House backRow[] = {
      {-78.0, 22.0, 13.0, {0.45, 0.28, 0.22}, 2, true},
      {-52.0, 18.0, 11.0, {0.40, 0.36, 0.46}, 1, false},
      {44.0, 24.0, 14.0, {0.50, 0.34, 0.24}, 2, true},
      {96.0, 20.0, 12.0, {0.38, 0.30, 0.40}, 2, true},
  };
  // The front row is drawn after the church and tree, so it covers their lower parts.
  const House frontRow[] = {
      {-98.0, 20.0, 12.0, {0.52, 0.42, 0.34}, 2, false},
      {-62.0, 26.0, 14.0, {0.56, 0.24, 0.20}, 3, true},
      {68.0, 24.0, 13.0, {0.46, 0.40, 0.32}, 2, false},
      {116.0, 18.0, 11.0, {0.50, 0.26, 0.22}, 1, true},
  };
  const Rgb drift{0.70, 0.77, 0.95};
  DrawWrapped(cr, [&] {
    for (const House& house : backRow) {
      const double x = kVillageX + house.dx;
      // The back row stands 4 units higher so that it shows above the front row.
      const double baseY = GroundUnder(ridge, x, house.width / 2.0) - 4.0;
      PaintHouse(cr, x, baseY, house.width, house.wallHeight, house.wall, house.windows, house.chimney);
    }
    const double churchBase = GroundUnder(ridge, kVillageX, 20.0);
    PaintChurch(cr, kVillageX - 6.0, churchBase);
    PaintChristmasTree(cr, kVillageX - 30.0, GroundUnder(ridge, kVillageX - 30.0, 6.0) + 1.0, 30.0);
    for (const House& house : frontRow) {
      const double x = kVillageX + house.dx;
      const double baseY = GroundUnder(ridge, x, house.width / 2.0);
      PaintHouse(cr, x, baseY, house.width, house.wallHeight, house.wall, house.windows, house.chimney);
      // The drift spans 1.4 times the house's width.
      PaintSnowDrift(cr, x, baseY + 1.0, house.width * 0.7, drift);
    }
    PaintSnowDrift(cr, kVillageX, churchBase + 1.0, 30.0, drift);
    PaintWindowGlowOnSnow(cr, kVillageX, churchBase + 8.0, 110.0);
  });
}

void PaintForegroundPines(cairo_t* cr, const Ridge& field) {
  struct Pine {
    double x, height, sink;
  };
  // In design units; none stand between 800 and 1125, which keeps the village clear.
  const Pine pines[] = {
      {40.0, 96.0, 14.0},    {72.0, 118.0, 18.0},   {98.0, 84.0, 10.0},   {300.0, 104.0, 16.0},  {336.0, 80.0, 9.0},
      {430.0, 112.0, 15.0},  {468.0, 92.0, 12.0},   {500.0, 126.0, 22.0}, {530.0, 88.0, 10.0},   {650.0, 100.0, 14.0},
      {700.0, 120.0, 20.0},  {800.0, 110.0, 22.0},  {1125.0, 98.0, 16.0}, {1160.0, 120.0, 22.0}, {1215.0, 90.0, 12.0},
      {1250.0, 108.0, 16.0}, {1420.0, 116.0, 18.0}, {1455.0, 90.0, 11.0}, {1495.0, 104.0, 15.0},
  };
  const PineStyle style{Rgb{0.04, 0.11, 0.10}, Rgb{0.12, 0.26, 0.24}, Rgb{0.80, 0.86, 1.0}, 0.8};
  // Seeds are drawn in array order, so reordering or inserting pines changes the shape of every
  // later one.
  RandomState random = SeedRandom(kTreeSeed + 3);
  for (const Pine& pine : pines) {
    const double baseY = RidgeHeight(field, pine.x) + pine.sink;
    const uint64_t treeSeed = NextRandomBits(random);
    DrawWrapped(cr, [&] {
      // A soft blue shadow on the snow, thrown away from the moon.
      const double away = -std::sin(2.0 * M_PI * WrappedOffset(pine.x, kMoonX) / kDesignWidth);
      cairo_save(cr);
      cairo_translate(cr, pine.x + away * pine.height * 0.25, baseY - 1.0);
      // The unit circle below becomes an ellipse 0.7 times the pine's height wide and 8 units
      // tall.
      cairo_scale(cr, pine.height * 0.35, 4.0);
      cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.0);
      cairo_pattern_add_color_stop_rgba(shadow, 0.0, 0.20, 0.26, 0.50, 0.55);
      cairo_pattern_add_color_stop_rgba(shadow, 1.0, 0.20, 0.26, 0.50, 0.0);
      cairo_set_source(cr, shadow);
      cairo_arc(cr, 0, 0, 1.0, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(shadow);
      cairo_restore(cr);
      RandomState tree = SeedRandom(treeSeed);
      PaintPine(cr, tree, pine.x, baseY, pine.height, style);
    });
  }
}

}  // namespace

Picture DrawLandscape() {
  const Scenery scenery = PlanScenery();
  cairo_surface_t* canvas = CreateCanvas(kLandscapeWidth, kLandscapeHeight);
  cairo_t* cr = cairo_create(canvas);
  // Everything below is placed in design units and scaled here to pixels.
  cairo_scale(cr, kLandscapeWidth / kDesignWidth, kLandscapeHeight / kDesignHeight);

  // Back to front: each terrain band is painted before what stands on it, so nearer bands cover
  // the feet of farther features.
  PaintSky(cr);
  PaintStars(cr);
  PaintMoon(cr);
  // The mountains use a stream separate from PlanScenery's, so changing the ridges leaves them as
  // they are.
  RandomState mountains = SeedRandom(kRidgeSeed + 1);
  PaintMountainRange(cr, mountains, 166.0);
  PaintTerrain(cr, scenery.farHills, TerrainColours{{0.48, 0.55, 0.76}, {0.30, 0.35, 0.55}, {0.16, 0.2, 0.36}, 0.35});
  PaintFarForest(cr, scenery.farHills);
  PaintTerrain(cr, scenery.midHills, TerrainColours{{0.64, 0.71, 0.92}, {0.42, 0.48, 0.70}, {0.22, 0.27, 0.48}, 0.5});
  PaintMidForest(cr, scenery.midHills);
  PaintVillage(cr, scenery.midHills);
  DrawWrapped(cr, [&] { PaintCabin(cr, kCabinX, GroundUnder(scenery.midHills, kCabinX, 15.0)); });
  PaintTerrain(cr, scenery.nearField, TerrainColours{{0.84, 0.89, 1.0}, {0.58, 0.64, 0.86}, {0.36, 0.42, 0.66}, 0.55});
  DrawWrapped(cr, [&] { PaintSnowman(cr, kSnowmanX, RidgeHeight(scenery.nearField, kSnowmanX) + 12.0); });
  PaintForegroundPines(cr, scenery.nearField);

  // The context is destroyed before PictureFromCanvas reads the surface, and the surface only
  // afterwards.
  cairo_destroy(cr);
  Picture landscape = PictureFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  return landscape;
}
