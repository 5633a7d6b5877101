// snowflake_shape.h -- the six-armed snowflake outline shared by the icon and the launcher emblem.
#pragma once

#include <cairo.h>

// Appends open strokes (arms, side branches, a small hexagon round the centre) to the current path;
// stroke them with round caps. branchPairs is 1 or 2: small sizes read better with fewer branches.
void AddSnowflakeStrokes(cairo_t* cr, double centreX, double centreY, double radius, int branchPairs);
