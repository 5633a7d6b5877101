// Starting and stopping the stored module: the order of the player kit's operations and the two messages.
#include "music/music.h"

#include "music/music_stream.h"
#include "music/player_kit.h"
#include "platform/dialogs.h"

KitSong* loadedSong = nullptr;

namespace {

constexpr const char* messageCaption = "Minifmod Error";

}  // namespace

KitSong* LoadStoredSong() {
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek, MusicStreamTell);
  return LoadKitSong(musicSongName);
}

int StartMusic() {
  // The callbacks go in before the output opens, as the kit's order of operations has it.
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek, MusicStreamTell);
  if (!OpenKitOutput(musicMixRate)) {
    ShowWarningBox(messageCaption, "MiniFMOD - Error upon initialization !");
    return 0;
  }
  loadedSong = LoadStoredSong();
  if (loadedSong == nullptr) {
    // Closed before the message, so that no device stays held while the box waits for the user.
    CloseKitOutput();
    ShowWarningBox(messageCaption, "MiniFMOD - Error loading song !");
    return 0;
  }
  PlayKitSong(loadedSong);
  return 1;
}

void StopMusic() {
  StopKitSong(loadedSong);
  FreeKitSong(loadedSong);
  loadedSong = nullptr;
  CloseKitOutput();
}
