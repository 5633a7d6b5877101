// A fixed walk through the scene's sequence on the test clock, with a checksum of every frame it draws.
#include "tests/bench_equivalence/scene_walk.h"

#include <functional>

#include "app/shell.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "tests/support/gl_harness.h"
#include "tests/support/warning_boxes.h"

namespace {

constexpr uint32_t seedTick = 20241220u;  // the tick count InitScene seeds the generator with
constexpr uint32_t millisecondsPerFrame = 16;
constexpr int frameRateKey = 'F';

struct Walker {
  GlHarness* harness;
  const std::vector<WalkedFrame>* expected;
  const char* mismatchPath;
  bool saved = false;
  WalkResult result;

  // One pass of the frame loop at `tick`, with the F key pressed first where the walk's presses say.
  template <size_t pressCount>
  void Draw(int step, uint32_t tick, const int (&pressSteps)[pressCount]) {
    for (int pressed : pressSteps)
      if (pressed == step) harness->keys.down[frameRateKey] = 1;
    Draw(step, tick);
  }
  void Draw(int step, uint32_t tick) {
    SetTestTickCount(tick);
    UpdateScene();
    DrawScene();
    const Frame frame = ReadBackBuffer();
    const WalkedFrame walked{step, ChecksumBytes(frame.rgb.data(), frame.rgb.size())};
    result.frames.push_back(walked);
    if (expected != nullptr && mismatchPath != nullptr && !saved) {
      for (const WalkedFrame& wanted : *expected) {
        if (wanted.step == step && wanted.checksum != walked.checksum) {
          SaveFrame(frame, mismatchPath);
          saved = true;
        }
      }
    }
  }
};

uint32_t TickOfStep(int step) {
  return sceneStartTick + openingDelayMilliseconds + 1u + uint32_t(step) * millisecondsPerFrame;
}

// The opening crossing, the first line's travel and fade, the start of the second line; the overlay on
// across the end of the crossing; then the last line's end and the wrap back to the first line.
void WalkChristmas(Walker& walker) {
  walker.Draw(-2, sceneStartTick + 1000u);
  walker.Draw(-1, sceneStartTick + openingDelayMilliseconds);  // the last black frame
  int step = 0;
  for (; step < 900; ++step) walker.Draw(step, TickOfStep(step), christmasFrameRateKeySteps);
  greeting.lineIndex = greetingLineCount - 1;
  greeting.currentLine = GreetingLines[greeting.lineIndex];
  greeting.billboardX = 20.0f;
  greeting.textIntensity = 1.0f;
  greeting.lineFading = 0;
  for (; step < 1010; ++step) walker.Draw(step, TickOfStep(step), christmasFrameRateKeySteps);
}

void WalkLateSeason(Walker& walker) {
  for (int step = 0; step < 40; ++step) walker.Draw(step, TickOfStep(step), lateSeasonFrameRateKeySteps);
}

}  // namespace

uint64_t ChecksumBytes(const unsigned char* bytes, size_t size, uint64_t checksum) {
  // 64-bit FNV-1a.
  for (size_t i = 0; i < size; ++i) {
    checksum ^= bytes[i];
    checksum *= 1099511628211ull;
  }
  return checksum;
}

uint64_t ArtworkChecksum() {
  uint64_t checksum = ChecksumBytes(nullptr, 0);
  for (int number = 115; number <= 124; ++number) {
    const ResourceEntry* picture = FindNumberedResource(resourceTypeBitmap, number);
    if (picture == nullptr) continue;
    // The bitmap's header and pixels: a .bmp file (the embedded table on Linux) starts with a file header of
    // 14 bytes, "BM" first, which a BITMAP resource of a Windows executable does not keep.
    const size_t fileHeader = picture->size > 14 && picture->data[0] == 'B' && picture->data[1] == 'M' ? 14 : 0;
    checksum = ChecksumBytes(picture->data + fileHeader, picture->size - fileHeader, checksum);
  }
  const ResourceEntry* face = FindNamedResource(resourceTypeFont, "LiberationMono-Bold");
  if (face != nullptr) checksum = ChecksumBytes(face->data, face->size, checksum);
  return checksum;
}

WalkResult WalkTheScene(SceneWalk walk, const std::vector<WalkedFrame>* expected, const char* mismatchPath) {
  StartRecordingBoxes();
  GlHarness harness{};
  Walker walker{&harness, expected, mismatchPath, false, WalkResult{}};
  if (!OpenGlHarness(&harness)) return walker.result;
  walker.result.renderer = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " +
                           reinterpret_cast<const char*>(glGetString(GL_VERSION));
  SetTestDate(walk == SceneWalk::ChristmasBanner ? CalendarDate{2024, 12, 20} : CalendarDate{2024, 12, 27});
  SetTestTickCount(seedTick);
  if (InitScene(&harness.record, &harness.keys) == 1) {
    walker.result.started = true;
    musicStarted = 1;  // the music draws nothing: leave it out of the frames
    if (walk == SceneWalk::ChristmasBanner)
      WalkChristmas(walker);
    else
      WalkLateSeason(walker);
  }
  ShutdownScene();
  CloseGlHarness(&harness);
  UseSystemClock();
  return walker.result;
}
