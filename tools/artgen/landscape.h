// landscape.h -- shared pieces of the night panorama: its canvas, wrap-around drawing, ridges and painters.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "random.h"

// The panorama is designed 1536 x 256 in units that look square on screen. The band shows the walls
// stretched 1.5 times across, so the design is squeezed to 1024 texels wide when it is rasterised.
constexpr double kDesignWidth = 1536.0;
constexpr double kDesignHeight = 256.0;
constexpr int kLandscapeWidth = 1024;
constexpr int kLandscapeHeight = 256;
constexpr double kMoonX = 1035.0;
constexpr double kMoonY = 60.0;
constexpr double kMoonRadius = 16.0;

struct Rgb {
  double red, green, blue;  // 0 to 1
};

Rgb MixRgb(const Rgb& a, const Rgb& b, double t);
void SetSource(cairo_t* cr, const Rgb& colour, double alpha = 1.0);

// Draws something that may cross the panorama's left or right edge: once in place and once shifted by
// the full width either way, so what leaves on one side comes back on the other.
void DrawWrapped(cairo_t* cr, const std::function<void()>& draw);

// Shortest signed horizontal distance from a to b round the panorama.
double WrappedOffset(double a, double b);

// A skyline that repeats exactly every kDesignWidth: a base height plus whole-period sine waves.
struct Wave {
  int cycles;  // whole periods across the panorama, so the ridge wraps seamlessly
  double amplitude;
  double phase;
};
struct Ridge {
  double base;
  std::vector<Wave> waves;
};
double RidgeHeight(const Ridge& ridge, double x);
double RidgeSlope(const Ridge& ridge, double x);
// Random gentle waves of the given number of harmonics with amplitudes shrinking by the given factor.
Ridge MakeRidge(RandomState& random, double base, double amplitude, int firstCycles, int harmonics, double falloff);

// How strongly moonlight falls on a slope at x (0 dark side, 1 facing the moon).
double MoonlightOnSlope(double x, double slope);

void PaintSky(cairo_t* cr);
void PaintStars(cairo_t* cr);
void PaintMoon(cairo_t* cr);

struct TerrainColours {
  Rgb lit;          // slopes facing the moon
  Rgb shade;        // slopes turned away
  Rgb deep;         // towards the bottom of the layer
  double rimLight;  // brightness of the moonlit edge along the skyline
};
void PaintTerrain(cairo_t* cr, const Ridge& ridge, const TerrainColours& colours);
// A range of faceted peaks round the whole horizon, each with a moonlit face, a shaded face and a
// snow cap; far peaks paler with haze. baseY is where they disappear behind the hills.
void PaintMountainRange(cairo_t* cr, RandomState& random, double baseY);

struct PineStyle {
  Rgb needles;
  Rgb needlesLit;
  Rgb snow;
  double snowAmount;  // 0 bare, 1 heavily laden
};
// x: trunk centre, baseY: where the trunk meets the snow, height: to the tip.
void PaintPine(cairo_t* cr, RandomState& random, double x, double baseY, double height, const PineStyle& style);
// A distant, flat silhouette of a tree for the far ridges.
void PaintFarPine(cairo_t* cr, double x, double baseY, double height, const Rgb& colour);

void PaintHouse(cairo_t* cr, double x, double baseY, double width, double wallHeight, const Rgb& wall, int windows,
                bool chimney);
void PaintChurch(cairo_t* cr, double x, double baseY);
void PaintCabin(cairo_t* cr, double x, double baseY);
void PaintSnowman(cairo_t* cr, double x, double baseY);
void PaintChristmasTree(cairo_t* cr, double x, double baseY, double height);
// Warm light spilling from the village onto the snow in front of it.
void PaintWindowGlowOnSnow(cairo_t* cr, double x, double y, double width);
