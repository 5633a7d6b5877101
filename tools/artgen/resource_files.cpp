// resource_files.cpp -- names and formats of the committed bitmaps; the number in front is the resource id.
#include "resource_files.h"

#include <cstdio>

#include "bitmap_write.h"

// Writes the files in table order and returns 0 at the first failed write, leaving earlier files
// in place; it returns 1 after all 14.
int WriteResourceFiles(const std::string& folder, const ArtworkSet& art) {
  struct Entry {
    const char* name;
    const Picture* picture;
    // Only the two icon sizes are written as 32-bit bitmaps with alpha; all the others are 24-bit.
    int withAlpha;
  };
  const Entry entries[] = {
      {"100-launcher-skin.bmp", &art.skin, 0},
      {"101-icon-32.bmp", &art.icon32, 1},
      {"101-icon-64.bmp", &art.icon64, 1},
      {"115-glow.bmp", &art.glow, 0},
      {"116-wall-ahead.bmp", &art.wallAhead, 0},
      {"117-wall-behind.bmp", &art.wallBehind, 0},
      {"118-wall-right.bmp", &art.wallRight, 0},
      {"119-wall-left.bmp", &art.wallLeft, 0},
      {"120-banner-merry-christmas.bmp", &art.banner, 0},
      {"121-billboard-santa.bmp", &art.santa, 0},
      {"122-glyph-strip.bmp", &art.glyphStrip, 0},
      {"123-star.bmp", &art.star, 0},
      {"124-banner-happy-new-year.bmp", &art.lateBanner, 0},
      {"125-glyph-strip-extra.bmp", &art.extraGlyphStrip, 0},
  };
  for (const Entry& entry : entries) {
    const std::string path = folder + "/" + entry.name;
    const int ok = entry.withAlpha ? WriteBitmap32(path, *entry.picture) : WriteBitmap24(path, *entry.picture);
    if (!ok) {
      return 0;
    }
    // Each file is reported only after it has been written.
    std::printf("wrote %s (%d x %d)\n", path.c_str(), entry.picture->width, entry.picture->height);
  }
  return 1;
}
