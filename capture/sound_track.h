// The recording's sound track: silence until the scene starts its music, then the stored module from its start.
#pragma once
#include "music/music.h"

struct KitSong;

inline constexpr int soundRate = musicMixRate;  // the sound track's rate: the one the music is mixed at

struct SoundTrack {
  KitSong* song;  // the stored module, loaded by the player kit for rendering without a device
  bool playing;   // the music has started: every frame from here on is the song's
};

// Loads the stored module through the program's stream callbacks. 1 ready; 0 when it cannot be loaded.
int OpenSoundTrack(SoundTrack* track);
// From the next frame on, the track carries the song, from its first order.
void StartSoundTrackMusic(SoundTrack* track);
// The track's next frameCount stereo frames of signed 16-bit samples.
void FillSoundTrack(SoundTrack* track, short* frames, int frameCount);
void CloseSoundTrack(SoundTrack* track);
