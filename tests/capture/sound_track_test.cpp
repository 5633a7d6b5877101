// The recording's sound track and the player kit's render without a device, against libxmp playing on its own.
#include <gtest/gtest.h>

#include <vector>

#include "capture/sound_track.h"
#include "music/music.h"
#include "music/music_stream.h"
#include "music/player_kit.h"
#include "tests/capture/media_readback.h"

namespace {
// 44100 / 60 is exactly 735 stereo frames per picture.
constexpr int framesPerPicture = 44100 / 60;
}

TEST(SoundTrack, IsSilentUntilTheMusicStartsThenThePlayersRenderSampleForSample) {
  SoundTrack track;
  ASSERT_EQ(OpenSoundTrack(&track), 1);
  // Filled with 1 so that silence has to be written, not just left in place.
  std::vector<short> piece(size_t(framesPerPicture) * 2, 1);
  for (int picture = 0; picture < 5; ++picture) {
    FillSoundTrack(&track, piece.data(), framesPerPicture);
    // Before StartSoundTrackMusic, each fill must come back as zeros.
    ASSERT_EQ(piece, std::vector<short>(piece.size(), 0)) << "picture " << picture;
  }
  StartSoundTrackMusic(&track);
  // 300 × 735 = 220500 frames, which is 5 s at 44100 Hz.
  constexpr int pictures = 300;  // five seconds, in the pieces the recorder asks for
  std::vector<short> sound;
  for (int picture = 0; picture < pictures; ++picture) {
    FillSoundTrack(&track, piece.data(), framesPerPicture);
    sound.insert(sound.end(), piece.begin(), piece.end());
  }
  CloseSoundTrack(&track);
  const std::vector<short> music = RenderStoredMusic(long(pictures) * framesPerPicture);
  ASSERT_EQ(sound.size(), music.size());
  size_t same = 0;
  while (same < sound.size() && sound[same] == music[same]) ++same;
  EXPECT_EQ(same, sound.size()) << "differs from frame " << same / 2;
}

TEST(KitRender, LeavesASongThatPlaysOnTheOutputAloneAndStartsItOverOnceStopped) {
  // The kit's order: the stream callbacks, then the output, then the song.
  SetKitStreamCallbacks(MusicStreamOpen, MusicStreamClose, MusicStreamRead, MusicStreamSeek, MusicStreamTell);
  ASSERT_EQ(OpenKitOutput(44100), 1);
  KitSong* song = LoadStoredSong();
  ASSERT_NE(song, nullptr);
  // Filled with 7 so that any write by a refused render shows.
  std::vector<short> sound(size_t(4410) * 2, 7);
  // A null song is refused with 0.
  EXPECT_EQ(RenderKitSong(nullptr, 44100, sound.data(), 4410), 0);

  ASSERT_EQ(PlayKitSong(song), 1);
  EXPECT_EQ(RenderKitSong(song, 44100, sound.data(), 4410), 0) << "the mixing thread owns the song";
  EXPECT_EQ(sound, std::vector<short>(sound.size(), 7)) << "written while refused";

  // Once stopped, the song renders again from its start and must match libxmp from the first
  // frame.
  StopKitSong(song);
  ASSERT_EQ(RenderKitSong(song, 44100, sound.data(), 4410), 1);
  EXPECT_EQ(sound, RenderStoredMusic(4410)) << "not from the song's first order";
  // The song is freed before the output is closed, the reverse of the order they were opened in.
  FreeKitSong(song);
  CloseKitOutput();
}
