// The background music: the stored XM module, started and stopped through the player kit.
#pragma once

struct KitSong;

int StartMusic();  // 1 playing; 0 failed, after a message box
void StopMusic();  // safe whether the music started, failed to start or never started

// The song StartMusic loaded; null from process start until a load succeeds, and again after StopMusic.
extern KitSong* loadedSong;
