// cut_walls.cpp -- turns the panorama into the four wall bitmaps of the turning box.
#include "artwork.h"

// Seen from inside the box each wall shows mirrored, and across the screen the walls follow in the order
// of bitmaps 117, 119, 116, 118. So the panorama is mirrored as a whole and cut into quarters, which
// from left to right become 118, 116, 119 and 117; every cut then meets its neighbour seamlessly.
void CutWalls(ArtworkSet& art) {
  const Picture mirrored = MirrorPicture(art.landscape);
  const int quarter = mirrored.width / 4;
  art.wallRight = CropPicture(mirrored, 0 * quarter, 0, quarter, mirrored.height);   // 118
  art.wallAhead = CropPicture(mirrored, 1 * quarter, 0, quarter, mirrored.height);   // 116
  art.wallLeft = CropPicture(mirrored, 2 * quarter, 0, quarter, mirrored.height);    // 119
  art.wallBehind = CropPicture(mirrored, 3 * quarter, 0, quarter, mirrored.height);  // 117
}
