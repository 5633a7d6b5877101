// metal_shading.h -- turns a lettering coverage mask into bevelled, environment-mapped metal on black.
#pragma once

#include <cairo.h>

#include <vector>

#include "picture.h"

struct ColourStop {
  double at;                // position along the ramp, 0 to 1
  double red, green, blue;  // 0 to 255
};

// How the metal looks; all lengths in pixels of the mask.
struct MetalStyle {
  std::vector<ColourStop> environment;  // what the flat face reflects, from the top of the letters down
  double bevelWidth;                    // how far in from the edge the surface rounds off
  double bevelDepth;                    // steepness of the rounded rim
  double reflectionShift;               // how much the surface tilt moves the reflected ramp
  double specular;                      // strength of the white highlight from the upper-left light
  double shininess;                     // tightness of that highlight
  double outlineWidth;                  // dark rim around the letters, 0 for none
  ColourStop outline;                   // its colour (position unused)
  double glowWidth;                     // soft halo beyond the outline, fading to exact black, 0 for none
  ColourStop glow;                      // its colour where it starts
  double letterTop;                     // rows where the ramp starts and ends
  double letterBottom;
};

// Coverage 0..1 per pixel, rows top first.
struct CoverageMask {
  int width = 0;
  int height = 0;
  std::vector<float> value;
};

// Reads the alpha of a cairo surface (A8 or ARGB32) as coverage.
CoverageMask MaskFromCanvas(cairo_surface_t* canvas);

// Opaque picture of the mask's size: shaded metal inside, outline around it, exact black elsewhere.
Picture ShadeMetal(const CoverageMask& mask, const MetalStyle& style);

// The lettering path made on `cr` (drawing on `canvas`, `supersample` times the picture's size), filled and
// emboldened by a stroke `embolden` wide, shaded as metal and shrunk to the picture's size. Ends `cr` and `canvas`.
Picture ShadeLetteringPath(cairo_t* cr, cairo_surface_t* canvas, double embolden, const MetalStyle& style,
                           int supersample);

ColourStop SampleRamp(const std::vector<ColourStop>& ramp, double at);
