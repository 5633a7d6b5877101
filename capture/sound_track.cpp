// The recording's sound track: silence until the scene starts its music, then the stored module from its start.
#include "capture/sound_track.h"

#include <cstring>

#include "music/music.h"
#include "music/player_kit.h"

int OpenSoundTrack(SoundTrack* track) {
  *track = SoundTrack{nullptr, false};
  track->song = LoadStoredSong();
  return track->song != nullptr ? 1 : 0;
}

void StartSoundTrackMusic(SoundTrack* track) { track->playing = true; }

void FillSoundTrack(SoundTrack* track, short* frames, int frameCount) {
  if (!track->playing || RenderKitSong(track->song, soundRate, frames, frameCount) != 1)
    std::memset(frames, 0, size_t(frameCount) * 2 * sizeof(short));
}

void CloseSoundTrack(SoundTrack* track) {
  FreeKitSong(track->song);
  track->song = nullptr;
  track->playing = false;
}
