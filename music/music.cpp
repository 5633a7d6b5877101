// The background music. PLACEHOLDER until the music playback work lands.
#include "music/music.h"

int StartMusic() { return 0; }
void StopMusic() {}
