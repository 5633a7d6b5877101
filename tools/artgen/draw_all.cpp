// draw_all.cpp -- draws the whole set, including cutting the panorama into its four walls.
#include "artwork.h"

ArtworkSet DrawAllArtwork() {
  ArtworkSet art;
  art.skin = DrawLauncherSkin();
  art.icon32 = DrawIcon(32);
  art.icon64 = DrawIcon(64);
  art.glow = DrawGlow();
  art.landscape = DrawLandscape();
  CutWalls(art);
  art.banner = DrawChromeBanner("MERRY CHRISTMAS");
  art.santa = DrawSanta();
  art.glyphStrip = DrawGlyphStrip();
  art.star = DrawStar();
  art.lateBanner = DrawChromeBanner("HAPPY NEW YEAR");
  art.extraGlyphStrip = DrawExtraGlyphStrip();
  return art;
}
