// The background music: the stored XM module, started and stopped through the player kit.
#pragma once

int StartMusic();  // 1 playing; 0 failed, after a message box
void StopMusic();
