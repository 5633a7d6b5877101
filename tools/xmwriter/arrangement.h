// arrangement.h -- the medley: which carols, in which keys, played by whom, cut into how many patterns.
#pragma once

#include "performance.h"

Performance ArrangeMedley();
