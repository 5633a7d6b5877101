// artwork.h -- one drawing operation per picture of the program; each returns the finished picture.
#pragma once

#include "picture.h"

Picture DrawLauncherSkin();
Picture DrawIcon(int size);
// Up to this size the icon is drawn in its bolder, plainer small form.
constexpr int kSmallIconSize = 32;
// Paints the icon into a 64 x 64 user space on cr (raster or vector alike).
void PaintIcon(cairo_t* cr, bool small);
Picture DrawGlow();
Picture DrawStar();
Picture DrawLandscape();  // the whole panorama as it should be seen, 1024 x 256, seamless round the edge
Picture DrawChromeBanner(const char* text);
Picture DrawSanta();
Picture DrawGlyphStrip();
Picture DrawExtraGlyphStrip();  // 2048 x 128: the glyphs the stored strip has no cells for, in its style

// Every picture the program loads, as drawn in one run.
struct ArtworkSet {
  Picture skin;        // 100
  Picture icon32;      // 101, small
  Picture icon64;      // 101, large
  Picture glow;        // 115
  Picture landscape;   // cut into 116 to 119
  Picture wallAhead;   // 116, straight ahead on the first frame
  Picture wallBehind;  // 117
  Picture wallRight;   // 118
  Picture wallLeft;    // 119
  Picture banner;      // 120
  Picture santa;       // 121
  Picture glyphStrip;  // 122
  Picture star;        // 123
  Picture lateBanner;  // 124
  Picture extraGlyphStrip;  // 125
};

// Fills the four walls from art.landscape.
void CutWalls(ArtworkSet& art);

ArtworkSet DrawAllArtwork();
