// Test support for the music: SDL's disk audio driver as the sound device, and what a test reads back.
#include "tests/music/sound_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xmp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/libxmp_render.h"

namespace {

// Returns the frame, not the sample, of the first non-zero value: samples are interleaved
// left/right, so sample 5 (the right channel of frame 2) gives 2; an empty or all-zero buffer
// gives -1.
long FirstSoundFrame(const std::vector<short>& samples) {
  for (size_t i = 0; i < samples.size(); ++i)
    if (samples[i] != 0) return long(i / 2);
  return -1;
}

// Only the first line is read, and getline drops its newline, so a comm file compares equal to the
// bare thread name.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::string text;
  std::getline(file, text);
  return text;
}

}  // namespace

std::string UseDiskAudio() {
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  // Parameterised test names contain '/', which would otherwise make the file name a subfolder
  // path.
  std::replace(name.begin(), name.end(), '/', '-');
  const std::string path =
      std::filesystem::current_path() / (name + "-" + std::to_string(getpid()) + ".raw");
  std::filesystem::remove(path);
  // The capture goes when the test's process ends, whatever the test's outcome.
  static std::string capture;
  // The first call registers the removal at exit; later calls delete the previous test's file, so
  // at most one capture is left per process.
  if (capture.empty()) std::atexit([] { std::filesystem::remove(capture); });
  else std::filesystem::remove(capture);
  capture = path;
  UseAudioDriver("disk");
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  return path;
}

void UseAudioDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

std::vector<short> ReadCapturedSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::vector<short> samples(bytes.size() / sizeof(short));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(short));
  return samples;
}

std::vector<short> RenderIndependently(const Bytes& module, long frames) {
  return RenderWithLibxmp(module.data(), module.size(), framesPerSecond, frames);
}

long SongFrames(const Bytes& module) {
  xmp_context player = xmp_create_context();
  EXPECT_EQ(xmp_load_module_from_memory(player, module.data(), long(module.size())), 0);
  xmp_start_player(player, framesPerSecond, 0);
  xmp_frame_info info{};
  xmp_get_frame_info(player, &info);
  xmp_end_player(player);
  xmp_release_module(player);
  xmp_free_context(player);
  // total_time is in milliseconds and is multiplied before dividing: 2500 ms at 44100 frames per
  // second gives 110250 frames.
  return long(info.total_time) * framesPerSecond / 1000;
}

bool MixingThreadExists() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    if (ReadText(task.path() / "comm") == "wg-mixer") return true;
  return false;
}

bool FileHeldOpen(const std::string& path) {
  std::error_code error;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
    if (std::filesystem::read_symlink(fd.path(), error) == path) return true;
  return false;
}

CaptureMatch MatchCapture(const std::vector<short>& captured, const std::vector<short>& rendered) {
  CaptureMatch match{-1, 0, false};
  const long capturedSound = FirstSoundFrame(captured);
  const long renderedSound = FirstSoundFrame(rendered);
  // No alignment is possible when either side is silent, or when the capture sounds earlier than
  // the render, which would need a negative start.
  if (capturedSound < 0 || renderedSound < 0 || capturedSound < renderedSound) return match;
  // Example: the capture sounds at frame 1000 and the render at frame 10, so the song starts at
  // capture frame 990 and the comparison pairs capture sample 1980 with render sample 0.
  match.start = capturedSound - renderedSound;
  const size_t from = size_t(match.start) * 2;
  size_t i = 0;
  while (from + i < captured.size() && i < rendered.size() && captured[from + i] == rendered[i]) ++i;
  // Counted in whole frames: a mismatch on the right channel of frame 3 stops at i = 7, giving 3.
  match.matched = long(i / 2);
  match.silentAfter = true;
  // The scan starts at the first frame not wholly matched, so a half-matched frame must be all
  // zero too.
  for (size_t j = from + size_t(match.matched) * 2; j < captured.size(); ++j)
    if (captured[j] != 0) match.silentAfter = false;
  return match;
}
