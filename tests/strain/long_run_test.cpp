// Minutes of the scene at 60 frames a second on the test clock: no GL error, flat memory, animation on time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "music/music.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/gl_surface.h"
#include "platform/window_system.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "tests/support/gl_harness.h"
#include "tests/support/warning_boxes.h"

namespace {

constexpr long framesPerSecond = 60;
constexpr long framesPerMinute = 60 * framesPerSecond;
// Three minutes cross every wrap of the scene's counters; WG_LONG_RUN_MINUTES asks for another length
// (test.sh --soak runs the hour).
long MinutesToRun() {
  const char* minutes = std::getenv("WG_LONG_RUN_MINUTES");
  return minutes != nullptr && std::atol(minutes) > 0 ? std::atol(minutes) : 3;
}
// After the first minute: driver caches and the heap's pages, no more. (Measured growth over four minutes: under
// 1 MB alone or beside other programs drawing on the same display; 4.3 MB once, with the other tests of the suite
// running beside it.) A leak fails the test from 1.2 KB a frame in three minutes, from 40 bytes a frame in the hour.
constexpr long allowedGrowthBytes = 8L << 20;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed memory back (a quarantine of 256 MB) and so grows for minutes by design; there
// its leak check at exit is the measure, and the resident size is only reported.
constexpr bool residentSizeTells = false;
#else
constexpr bool residentSizeTells = true;
#endif

// The sequence's timing in frames, from the lengths of its movements: a crossing is 400 steps of 0.1 from -15
// to 25, a fade 41 subtractions of 0.025 from 1.
constexpr long openingFrames = 400;
constexpr long lineFrames = 440;

long ResidentBytes() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

long PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024L;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Frame f is drawn 1000 f / 60 ms after the start tick, rounded down as the system's millisecond count is.
uint32_t TickOfFrame(long frame) { return sceneStartTick + uint32_t(frame * 1000 / framesPerSecond); }

float Steps(float start, float step, long count) {
  float value = start;
  for (long i = 0; i < count; ++i) value += step;
  return value;
}

struct SequenceState {
  int phase, lineIndex, lineFading;
  float billboardX, textIntensity;
};

// Where the greeting sequence stands after `drawn` frames past the opening delay.
SequenceState ExpectedSequence(long drawn) {
  if (drawn < openingFrames) return {0, 0, 0, Steps(-15.0f, 0.1f, drawn), 1.0f};
  // The greeting pass joins in the last frame of the opening crossing.
  const long greetingPasses = drawn - openingFrames + 1;
  const long intoLine = greetingPasses % lineFrames;
  const int line = int(greetingPasses / lineFrames % greetingLineCount);
  const long crossing = openingFrames;
  if (intoLine < crossing) return {1, line, 0, Steps(-15.0f, 0.1f, intoLine), 1.0f};
  return {1, line, 1, Steps(-15.0f, 0.1f, crossing), Steps(1.0f, -0.025f, intoLine - crossing + 1)};
}

bool AnyLit(const Frame& frame, int fromRow, int toRow) {
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 0; x < frame.width; x += 4) {
      const Rgb pixel = frame.At(x, y);
      if (pixel.r + pixel.g + pixel.b > 0) return true;
    }
  return false;
}

class LongRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a sound device that plays to nowhere, on any machine
    StartRecordingBoxes();
    ASSERT_EQ(OpenGlHarness(&harness), 1);
    SetTestTickCount(TickOfFrame(0));
    ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  }
  void TearDown() override {
    ShutdownScene();
    CloseGlHarness(&harness);
    UseSystemClock();
  }
  // The frame loop's work for one frame: the window's waiting messages, then the scene, then the swap.
  void RunFrame() {
    WindowMessage message{};
    while (PeekWindowMessage(harness.record.window, &message)) {
      ASSERT_NE(message.message, unsigned(WM_QUIT)) << "nobody asked the scene to quit";
      DispatchWindowMessage(&message);
    }
    UpdateScene();
    DrawScene();
  }
  GlHarness harness{};
};

}  // namespace

TEST_F(LongRun, MinutesAtSixtyFramesASecondStayCleanFlatAndOnTime) {
  const long frames = MinutesToRun() * framesPerMinute;
  long drawn = 0;
  float expectedAngle = 0.0f;
  long residentAfterFirstMinute = 0, largestGrowth = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  const double processorStart = ProcessorSeconds();

  for (long frame = 0; frame < frames; ++frame) {
    SetTestTickCount(TickOfFrame(frame));
    RunFrame();
    if (HasFatalFailure()) return;
    if (TickOfFrame(frame) - sceneStartTick > openingDelayMilliseconds) {
      ++drawn;
      expectedAngle += 0.05f;
    }
    const GLenum error = glGetError();
    ASSERT_EQ(error, GLenum(GL_NO_ERROR)) << "GL error 0x" << std::hex << error << std::dec << " in frame " << frame;

    const long framesDone = frame + 1;
    if (framesDone % framesPerMinute == 0) {
      const long minute = framesDone / framesPerMinute;
      SCOPED_TRACE(testing::Message() << "after minute " << minute << " (" << drawn << " frames drawn)");
      ASSERT_EQ(panoramaAngle, expectedAngle);
      const SequenceState expected = ExpectedSequence(drawn);
      ASSERT_EQ(greeting.greetingPhase, expected.phase);
      ASSERT_EQ(greeting.lineIndex, expected.lineIndex);
      ASSERT_EQ(greeting.lineFading, expected.lineFading);
      ASSERT_EQ(greeting.billboardX, expected.billboardX);
      ASSERT_EQ(greeting.textIntensity, expected.textIntensity);
      ASSERT_EQ(greeting.currentLine, GreetingLines[expected.lineIndex]);

      // The frame itself, before the swap: the banner above the band and the band itself are drawn.
      const Frame picture = ReadBackBuffer();
      ASSERT_TRUE(AnyLit(picture, 100, 500)) << "the band is black";
      ASSERT_TRUE(AnyLit(picture, 511, 592)) << "the banner is black";

      const long resident = ResidentBytes();
      if (minute == 1) residentAfterFirstMinute = resident;
      largestGrowth = std::max(largestGrowth, resident - residentAfterFirstMinute);
      if (residentSizeTells) {
        ASSERT_LE(resident - residentAfterFirstMinute, allowedGrowthBytes)
            << "resident memory grew from " << residentAfterFirstMinute << " to " << resident << " bytes";
      }
    }
    SwapSurfaceBuffers(harness.record.deviceContext);
  }

  EXPECT_EQ(musicStarted, 1);
  EXPECT_NE(loadedSong, nullptr) << "the music is not playing";
  EXPECT_TRUE(RecordedBoxes().empty()) << RecordedBoxes().front().caption << ": " << RecordedBoxes().front().text;

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double processor = ProcessorSeconds() - processorStart;
  std::printf("long run: %ld frames (%ld drawn past the opening delay) in %.0f s, %.2f ms a frame "
              "(%.2f ms of processor time)\n",
              frames, drawn, wall, 1000 * wall / double(frames), 1000 * processor / double(frames));
  std::printf("long run: resident %.1f MiB after the first minute, %.1f MiB at the end, largest growth "
              "%.2f MiB, peak %.1f MiB\n",
              double(residentAfterFirstMinute) / 1048576.0, double(ResidentBytes()) / 1048576.0,
              double(largestGrowth) / 1048576.0, double(PeakResidentBytes()) / 1048576.0);
}
