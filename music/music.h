// The background music: the stored XM module, started and stopped through the player kit.
#pragma once

struct KitSong;

// The rate the music is mixed at, in stereo frames per second, wherever it is played or rendered.
inline constexpr int musicMixRate = 44100;
// The stored module's resource name.
inline constexpr const char* musicSongName = "MUSIC";

// The stored module, loaded through the player kit's five stream callbacks over the program's resources; null when
// it is missing or unreadable. The caller frees it (FreeKitSong).
KitSong* LoadStoredSong();

int StartMusic();  // 1 playing; 0 failed, after a message box
void StopMusic();  // safe whether the music started, failed to start or never started

// The song StartMusic loaded; null from process start until a load succeeds, and again after StopMusic.
extern KitSong* loadedSong;
