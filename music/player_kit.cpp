// The player kit's playback half: callbacks, the output, and playing, stopping and freeing a song.
#include <cstring>

#include "music/player_kit_internal.h"
#include "platform/audio_out.h"

KitStreamCallbacks kitCallbacks = {};

namespace {

int outputRate = 0;             // the rate of the open output; 0 when none is open
KitSong* playingSong = nullptr;

// Runs on the mixing thread while the song plays on the output, which alone touches its player then; a
// render without a device runs it on the caller's thread instead.
void RenderSong(void* source, short* frames, int frameCount) {
  KitSong* song = static_cast<KitSong*>(source);
  // A loop count of 0 never ends the song: at its end the player goes on from the restart position.
  if (xmp_play_buffer(song->player, frames, frameCount * 2 * int(sizeof(short)), 0) < 0)
    std::memset(frames, 0, size_t(frameCount) * 2 * sizeof(short));
}

// Both ways of sounding a song start its player here, so that a render without a device is the same sound.
bool StartSongPlayer(KitSong* song, int mixRate) {
  // Stereo signed 16-bit is the player's own default format.
  return xmp_start_player(song->player, mixRate, 0) == 0;
}

}  // namespace

bool KitCallbacksSet() { return kitCallbacks.open != nullptr; }

void SetKitStreamCallbacks(KitStreamOpen open, KitStreamClose close, KitStreamRead read,
                           KitStreamSeek seek, KitStreamTell tell) {
  const bool allGiven = open && close && read && seek && tell;
  kitCallbacks = allGiven ? KitStreamCallbacks{open, close, read, seek, tell} : KitStreamCallbacks{};
}

int OpenKitOutput(int mixRate) {
  CloseKitOutput();
  if (!KitCallbacksSet() || mixRate <= 0) return 0;
  if (!OpenAudioOut(mixRate)) return 0;
  outputRate = mixRate;
  return 1;
}

int PlayKitSong(KitSong* song) {
  if (song == nullptr || outputRate == 0) return 0;
  if (playingSong != nullptr) StopKitSong(playingSong);
  if (!StartSongPlayer(song, outputRate)) return 0;
  if (!StartAudioFeed(RenderSong, song)) {
    xmp_end_player(song->player);
    return 0;
  }
  playingSong = song;
  return 1;
}

void StopKitSong(KitSong* song) {
  if (song == nullptr || song != playingSong) return;
  StopAudioFeed();
  xmp_end_player(song->player);
  playingSong = nullptr;
}

void FreeKitSong(KitSong* song) {
  if (song == nullptr) return;
  StopKitSong(song);
  xmp_release_module(song->player);
  xmp_free_context(song->player);
  delete song;
}

void CloseKitOutput() {
  // The mixing thread must be gone before the device it feeds.
  if (playingSong != nullptr) StopKitSong(playingSong);
  CloseAudioOut();
  outputRate = 0;
}

int RenderKitSong(KitSong* song, int mixRate, short* frames, int frameCount) {
  if (song == nullptr || song == playingSong || mixRate <= 0 || frameCount < 0) return 0;
  // A song that played on the output was ended by its stop, so it starts from its first order again here.
  if (xmp_get_player(song->player, XMP_PLAYER_STATE) != XMP_STATE_PLAYING && !StartSongPlayer(song, mixRate))
    return 0;
  RenderSong(song, frames, frameCount);
  return 1;
}
