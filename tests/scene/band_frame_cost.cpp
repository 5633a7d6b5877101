// Prints what the panorama box and the snowfall cost per frame on this machine's GL (run under xvfb-run).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/resources.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/snowfall.h"
#include "tests/scene/band_fixtures.h"
#include "tests/support/warning_boxes.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Cost {
  double median, mean;
};

// Fifty untimed warm-up calls come first, then each of the frames calls is timed; nth_element
// places the median at index frames / 2, the upper middle for an even count.
template <typename Work>
Cost Measure(int frames, Work work) {
  for (int i = 0; i < 50; ++i) work();
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  double sum = 0;
  for (double value : ms) sum += value;
  std::nth_element(ms.begin(), ms.begin() + frames / 2, ms.end());
  return Cost{ms[size_t(frames / 2)], sum / frames};
}

// One line per case, its label padded to 52 columns so the figures line up.
void Report(const char* what, Cost cost) { std::printf("%-52s median %7.3f ms  mean %7.3f ms\n", what, cost.median, cost.mean); }

// True only if all ten bitmaps 115 to 124 load; the first failure sends main to plant the test
// pictures instead.
bool EmbeddedPicturesPresent() {
  for (int number = 115; number <= 124; ++number) {
    DecodedBitmap bitmap{};
    if (!LoadBitmapResource(number, &bitmap)) return false;
  }
  return true;
}

// The same 400 projections as a move pass, with the viewport and matrices read once instead of per flake.
void ProjectAllOnce() {
  GLint viewport[4];
  GLdouble modelview[16], projection[16];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  for (int i = 0; i < snowLayerCount * flakesPerLayer; ++i) {
    GLdouble x, y, z;
    // Depth is 25 times the layer plus one: flakes 0 to flakesPerLayer - 1 at 25, the next layer
    // at 50, and so on.
    gluProject(Snowflakes[i].x, Snowflakes[i].y, 25.0 * (i / flakesPerLayer + 1), modelview, projection, viewport,
               &x, &y, &z);
    projectedPoint[0] = float(x);
  }
}

void ProjectAllPerFlake() {
  // The same flakes and depths through ProjectToWindow, one call each, for comparison with the
  // single-read pass.
  for (int i = 0; i < snowLayerCount * flakesPerLayer; ++i)
    ProjectToWindow(Snowflakes[i].x, Snowflakes[i].y, 25.0f * float(i / flakesPerLayer + 1));
}

}  // namespace

int main(int argc, char** argv) {
  // Frame count from the first argument, at least 10: "3" or a non-number gives 10, and no
  // argument gives 2000.
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
  StartRecordingBoxes();
  GlHarness harness{};
  if (!OpenGlHarness(&harness)) {
    std::fprintf(stderr, "no display window\n");
    return 1;
  }
  const bool embedded = EmbeddedPicturesPresent();
  // Without the embedded pictures, a white glow and the identifiable walls stand in for them, so
  // the scene can still start.
  if (!embedded) PlantBandPictures(Rgb{255, 255, 255});
  SetTestTickCount(1000u);
  if (InitScene(&harness.record, &harness.keys) != 1) {
    std::fprintf(stderr, "the scene did not start\n");
    return 1;
  }
  std::printf("renderer: %s; pictures: %s; %d frames each\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              embedded ? "embedded" : "planted test pictures", frames);

  // Each case ends with glFinish, so the time covers GL finishing the frame and not only queuing
  // the calls.
  Report("clear only", Measure(frames, [] {
           BeginBandFrame();
           glFinish();
         }));
  Report("clear + panorama box", Measure(frames, [] {
           BeginBandFrame();
           DrawPanoramaWalls();
           TurnPanorama();
           glFinish();
         }));
  Report("clear + snowfall (400 flakes)", Measure(frames, [] {
           BeginBandFrame();
           StepSnowfall();
           DrawSnowfall();
           glFinish();
         }));
  Report("clear + panorama box + snowfall", Measure(frames, [] {
           BeginBandFrame();
           DrawPanoramaWalls();
           TurnPanorama();
           StepSnowfall();
           DrawSnowfall();
           glFinish();
         }));

  // The move pass's projections alone, under the pass's own frame.
  BeginBandFrame();
  // Projections read the modelview in force: translated to -20 and scaled by 0.1 as in the move
  // pass, then popped afterwards.
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, -20.0f);
  glScalef(0.1f, 0.1f, 0.1f);
  Report("400 projections, viewport + matrices read per flake", Measure(frames, ProjectAllPerFlake));
  Report("400 projections, viewport + matrices read once", Measure(frames, ProjectAllOnce));
  Report("move pass alone (MoveSnowflakes)", Measure(frames, MoveSnowflakes));
  glPopMatrix();

  // The scene is shut while the GL window still exists, then the window is closed.
  ShutdownScene();
  CloseGlHarness(&harness);
  return 0;
}
