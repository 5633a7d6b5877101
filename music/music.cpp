// Starting and stopping the stored module: the order of the player kit's operations and the two messages.
#include "music/music.h"

#include "music/music_stream.h"
#include "music/player_kit.h"
#include "platform/dialogs.h"

KitSong* loadedSong = nullptr;

namespace {

constexpr int mixRate = 44100;
constexpr const char* songName = "MUSIC";
constexpr const char* messageCaption = "Minifmod Error";

}  // namespace

int StartMusic() {
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek,
                        MusicStreamTell);
  if (!OpenKitOutput(mixRate)) {
    ShowWarningBox(messageCaption, "MiniFMOD - Error upon initialization !");
    return 0;
  }
  loadedSong = LoadKitSong(songName);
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
