// Frame cost of each layer of the scene on its own, beside the empty frame, so that the next saving is aimed.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/shell.h"
#include "bench/bench_display.h"
#include "bench/bench_sections.h"
#include "bench/bench_table.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/scene_host.h"
#include "scene/snowfall.h"
#include "scene/sparkles.h"

namespace {

constexpr unsigned seedTick = 20241220u;
constexpr int blockFrames = 25;

struct Layer {
  const char* name;
  const int* viewport;
  std::function<void()> draw;
  FrameLog log;
};

void UseViewport(const int* viewport) { glViewport(viewport[0], viewport[1], viewport[2], viewport[3]); }

// One frame of a single layer: cleared as DrawScene clears, the layer in its viewport, swapped and finished.
void TimeLayerFrame(BenchDisplay* display, Layer* layer) {
  layer->log.Add(TimeFrame(display, [layer] {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    if (layer->viewport != nullptr) {
      UseViewport(layer->viewport);
      layer->draw();
    }
  }));
}

}  // namespace

int RunLayerCosts(const BenchOptions& options) {
  BenchDisplay display;
  if (!OpenBenchDisplay(&display)) {
    std::fprintf(stderr, "layers: no display window\n");
    return 1;
  }
  SetTestDate(CalendarDate{2024, 12, 20});
  SetTestTickCount(seedTick);
  if (InitScene(&display.record, &display.keys) != 1) return 1;
  musicStarted = 1;
  unsigned tick = sceneStartTick + openingDelayMilliseconds + 1;
  for (int i = 0; i < 420; ++i) DrawSceneFrame(&display, tick += 16);  // warm-up, into the greeting phase

  // Each layer is drawn at a place where it is in full view: the billboard in the middle of the upper strip,
  // with the state the layer before it leaves in a frame of the scene.
  std::vector<Layer> layers = {
      {"empty frame (floor)", nullptr, [] {}, {}},
      {"panorama box (band viewport)", bandViewport, [] {
         DrawPanoramaWalls();
         TurnPanorama();
       }, {}},
      {"snowfall, 400 flakes: move + draw (band viewport)", bandViewport, [] {
         StepSnowfall();
         DrawSnowfall();
       }, {}},
      {"banner", fullViewport, [] { DrawBanner(); }, {}},
      {"billboard + reveal mask + its sparkle fountain", fullViewport,
       [] {
         greeting.greetingPhase = 0;
         StepSparkleFountain();
         DrawBillboard(0.0f, 5.2f, -15.0f);
       },
       {}},
      {"sparkle fountain alone (100 sparkles)", fullViewport, [] {
         StepSparkleFountain();
         DrawSparkleCloud(0.0f, 5.8f, -15.0f);
       }, {}},
      {"greeting line (35 glyphs)", fullViewport,
       [] {
         glDisable(GL_DEPTH_TEST);  // as the snowfall leaves it
         glEnable(GL_TEXTURE_2D);
         DrawGlyphText(-43.0f, -29.0f, -80.0f, -0.03f, 1.0f, GreetingLines[1]);
       },
       {}},
  };
  for (Layer& layer : layers) TimeLayerFrame(&display, &layer);  // warm-up of each layer's state
  for (Layer& layer : layers) layer.log.Clear();
  for (int done = 0; done < options.layerFrames; done += blockFrames) {
    PumpBenchMessages();
    for (Layer& layer : layers)
      for (int i = 0; i < blockFrames; ++i) TimeLayerFrame(&display, &layer);
  }

  // The overlay is part of DrawScene only: whole frames with it on and off, alternating, in the greeting phase.
  FrameLog overlayOn, overlayOff;
  greeting.greetingPhase = 1;
  for (int i = 0; i < 2 * options.layerFrames; ++i) {
    showFrameRate = i % 2;
    (showFrameRate ? overlayOn : overlayOff).Add(TimeFrame(&display, [&tick] {
      SetTestTickCount(tick += 16);
      UpdateScene();
      DrawScene();
    }));
  }
  showFrameRate = 0;

  const Spread empty = SpreadOf(layers[0].log.whole);
  for (Layer& layer : layers) {
    const Spread whole = SpreadOf(layer.log.whole);
    if (layer.viewport == nullptr) {
      PrintRow("Layer", std::string(layer.name) + "; " + DescribeParts(layer.log),
               Milliseconds(whole.median) + " (p95 " + Milliseconds(whole.p95) + ")");
      continue;
    }
    PrintRow("Layer", std::string(layer.name) + ": frame " + Milliseconds(whole.median) + "; " + DescribeParts(layer.log),
             MoreMilliseconds(whole.median - empty.median), "empty " + Milliseconds(empty.median),
             Ratio(whole.median, empty.median));
  }
  const Spread on = SpreadOf(overlayOn.whole), off = SpreadOf(overlayOff.whole);
  PrintRow("Layer", "FPS overlay: whole scene frames with it on (" + DescribeParts(overlayOn) + ") and off (" +
                        DescribeParts(overlayOff) + "), alternating",
           MoreMilliseconds(on.median - off.median), "scene without it " + Milliseconds(off.median),
           Ratio(on.median, off.median));
  PrintNote("layers: " + std::to_string(options.layerFrames) +
            " frames each, in interleaved blocks of " + std::to_string(blockFrames) +
            "; a layer's figure is its frame (clear, the layer, swap, glFinish) less the empty frame; the "
            "billboard row includes its sparkle fountain, which the next row measures alone");
  ShutdownScene();
  CloseBenchDisplay(&display);
  return 0;
}
