// tracker_grid.h -- writes a performance into pattern cells and cuts the song into patterns and orders.
#pragma once

#include "performance.h"
#include "xm_module.h"

// Fills module.patterns and module.orders; identical patterns are stored once.
void WritePatterns(const Performance& performance, XmModule& module);
