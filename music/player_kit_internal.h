// The player kit's own state, shared by its loader and its playback half.
#pragma once
#include <xmp.h>

#include "music/player_kit.h"

struct KitSong {
  xmp_context player;  // holds the module as loaded, and its playing state once it plays
};

// All five set, or all null.
struct KitStreamCallbacks {
  KitStreamOpen open;
  KitStreamClose close;
  KitStreamRead read;
  KitStreamSeek seek;
  KitStreamTell tell;
};

extern KitStreamCallbacks kitCallbacks;
bool KitCallbacksSet();
