// Frame cost of the whole scene in each phase of its sequence, beside an empty frame and a band-filling quad.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "scene/scene_textures.h"

namespace {

// This tick is set on the test clock before InitScene, so every run starts the scene from the same
// state.
constexpr unsigned seedTick = 20241220u;
// Each scene frame moves the test clock by a whole 16 ms.
constexpr unsigned millisecondsPerFrame = 16;
constexpr int framesPerCrossing = 400;  // -15 to 25 in steps of 0.1
constexpr int framesPerFade = 40;       // intensity 1 to 0 in steps of 0.025
constexpr int linesPerRound = 2;
// Every 40 scene frames, one block of 20 empty frames and one block of 20 band frames run, so the
// floors are sampled over the same period as the scene.
constexpr int blockFrames = 40;  // scene frames between two blocks of floor frames
constexpr int floorBlockFrames = 20;
// The lower billboard is on screen while its centre is within this distance of the view's centre line.
constexpr float billboardInViewX = 9.3f;

// phaseCount ends the list and serves as the size of the phase name and log arrays.
enum Phase { opening, travel, travelInView, fade, phaseCount };
const char* const phaseNames[phaseCount] = {"opening crossing", "greeting travel, all of it",
                                            "greeting travel, billboard in view", "fade"};

// Fade is checked before the billboard's place, so a fading line counts as fade even with the
// billboard in view; a billboardX of 9.0 gives travelInView and one of -9.5 gives travel.
Phase PhaseNow() {
  if (greeting.greetingPhase == 0) return opening;
  if (greeting.lineFading) return fade;
  return std::fabs(greeting.billboardX) < billboardInViewX ? travelInView : travel;
}

void EmptyFrames(BenchDisplay* display, int count, FrameLog* log) {
  for (int i = 0; i < count; ++i) log->Add(TimeFrame(display, [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }));
}

// One quad over the whole band with a wall picture, decal and trilinear, as the panorama's walls are drawn.
void BandFillFrames(BenchDisplay* display, int count, FrameLog* log) {
  // All attributes and both matrices are saved here and restored at the end, so the scene frames
  // drawn between blocks find their own GL state unchanged.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // An 800x400 viewport starting 100 pixels up.
  glViewport(0, 100, 800, 400);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, SceneTextures[firstWallSlot]);
  // In decal mode the texture's colour replaces the fragment's colour.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  for (int i = 0; i < count; ++i) {
    log->Add(TimeFrame(display, [] {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glBegin(GL_QUADS);
      glTexCoord2f(0, 0);
      // With identity matrices, -1 to 1 spans the viewport exactly, so the quad fills the band.
      glVertex2f(-1, -1);
      glTexCoord2f(1, 0);
      glVertex2f(1, -1);
      glTexCoord2f(1, 1);
      glVertex2f(1, 1);
      glTexCoord2f(0, 1);
      glVertex2f(-1, 1);
      glEnd();
    }));
  }
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

std::string Describe(const FrameLog& log) {
  const Spread spread = SpreadOf(log.whole);
  return Milliseconds(spread.median) + " (p95 " + Milliseconds(spread.p95) + ")";
}

}  // namespace

int RunFrameCosts(const BenchOptions& options) {
  BenchDisplay display;
  if (!OpenBenchDisplay(&display)) {
    std::fprintf(stderr, "frames: no display window\n");
    return 1;
  }
  SetTestDate(CalendarDate{2024, 12, 20});
  SetTestTickCount(seedTick);
  if (InitScene(&display.record, &display.keys) != 1) return 1;
  musicStarted = 1;  // the music has rows of its own; these frames are the renderer's alone
  // The clock starts one millisecond past the opening delay, and sceneFrame advances it before
  // each update.
  unsigned tick = sceneStartTick + openingDelayMilliseconds + 1;
  auto sceneFrame = [&tick] {
    SetTestTickCount(tick += millisecondsPerFrame);
    UpdateScene();
    DrawScene();
  };

  // Warm-up: the renderer compiles its code for each new state the first time it meets it.
  for (int i = 0; i < framesPerCrossing + 20; ++i) TimeFrame(&display, sceneFrame);
  FrameLog empty, band, all, phases[phaseCount];
  // One block of each floor runs here and is then cleared, so their first-use costs stay out of
  // the figures.
  EmptyFrames(&display, floorBlockFrames, &empty);
  BandFillFrames(&display, floorBlockFrames, &band);
  empty.Clear();
  band.Clear();

  // The sequence is reset to its start, with the banner at -15, the start of the crossing.
  const GreetingSequence start{-15.0f, 1.0f, 0, 0, 0, GreetingLines[0]};
  // 400 + 2 × (400 + 40) = 1280 frames a round.
  const int framesPerRound = framesPerCrossing + linesPerRound * (framesPerCrossing + framesPerFade);
  for (int round = 0; round < options.rounds; ++round) {
    greeting = start;  // each round replays the opening crossing, which a run shows only once
    for (int frame = 0; frame < framesPerRound; ++frame) {
      // Frame 0 is included, so each round begins with a block of floor frames.
      if (frame % blockFrames == 0) {
        PumpBenchMessages();
        EmptyFrames(&display, floorBlockFrames, &empty);
        BandFillFrames(&display, floorBlockFrames, &band);
      }
      const Phase phase = PhaseNow();
      const FrameParts parts = TimeFrame(&display, sceneFrame);
      phases[phase].Add(parts);
      all.Add(parts);
      // In-view frames are also added to the "all of it" travel row, so that row covers every
      // travel frame.
      if (phase == travelInView) phases[travel].Add(parts);
    }
  }

  // The band fill median is the yardstick for each scene phase.
  const double emptyMedian = SpreadOf(empty.whole).median, bandMedian = SpreadOf(band.whole).median;
  const std::string section = "Frame";
  PrintRow(section, "empty frame: clear + swap (floor); " + DescribeParts(empty), Describe(empty));
  PrintRow(section, "band fill: clear + one trilinear textured quad over the band + swap (floor); " + DescribeParts(band),
           Describe(band), "empty " + Milliseconds(emptyMedian), Ratio(bandMedian, emptyMedian));
  for (int phase = 0; phase < phaseCount; ++phase) {
    const Spread spread = SpreadOf(phases[phase].whole);
    // The goal needs both conditions: with a band fill of 3 ms, a median of 5.5 ms and a p95 of 8
    // ms are met, but a median of 6.5 ms is not.
    const bool met = spread.median <= 2 * bandMedian && spread.p95 < 10;
    PrintRow(section,
             std::string("scene, ") + phaseNames[phase] + " (" + std::to_string(spread.count) + " frames; " +
                 DescribeParts(phases[phase]) + ")",
             Describe(phases[phase]), "band fill " + Milliseconds(bandMedian),
             Ratio(spread.median, bandMedian) + " (" + Ratio(spread.median, emptyMedian) + " of empty)",
             std::string("<= 2x band fill, p95 < 10 ms: ") + (met ? "met" : "NOT met"));
  }
  PrintRow(section, "scene, every frame (" + std::to_string(all.whole.size()) + " frames; " + DescribeParts(all) + ")",
           Describe(all), "band fill " + Milliseconds(bandMedian), Ratio(SpreadOf(all.whole).median, bandMedian));
  // The renderer string is cast because glGetString returns unsigned char pointers.
  PrintNote(std::string("frames: 800x600 windowed; swap interval 0 ") +
            (display.swapIntervalZero ? "accepted" : "refused by the driver (frames run unpaced anyway)") +
            "; a frame is timed from UpdateScene to the end of a glFinish after the swap, split into issuing the "
            "calls, glFinish before the swap (the renderer's threads) and the swap; CPU is the whole process's; " +
            std::to_string(options.rounds) + " rounds of the opening crossing and the first " +
            std::to_string(linesPerRound) + " lines on the test clock, floors in blocks of " +
            std::to_string(floorBlockFrames) + " frames between every " + std::to_string(blockFrames) +
            " scene frames; renderer " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // The scene is shut down first, while the display it was initialised with is still open.
  ShutdownScene();
  CloseBenchDisplay(&display);
  return 0;
}
