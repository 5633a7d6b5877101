// The greeting scene's life inside the display window: set-up, per-frame update and drawing, shutdown.
#include "scene/scene_host.h"

#include "music/music.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/gl.h"
#include "platform/random.h"
#include "scene/bitmap_font.h"
#include "scene/frame_rate.h"
#include "scene/greeting.h"
#include "scene/panorama.h"
#include "scene/program_link.h"
#include "scene/scene_textures.h"
#include "scene/snowfall.h"
#include "scene/sparkles.h"

int showFrameRate = 0;
int musicStarted = 0;
uint64_t sceneStepCount = 0;

namespace {

DisplayWindow* sceneWindow = nullptr;
KeyboardState* sceneKeys = nullptr;

// A key down now, or pressed since the last look and released already, is acted on once: its entries go back to 0.
bool TakeKey(KeyboardState* keys, int key) {
  if (keys->down[key] != 1 && keys->pressed[key] != 1) return false;
  keys->down[key] = 0;
  keys->pressed[key] = 0;
  return true;
}

void UseViewport(const int (&viewport)[4]) { glViewport(viewport[0], viewport[1], viewport[2], viewport[3]); }

// When an element takes part: in every step past the opening delay, or in one phase of the greeting sequence.
enum class During { everyPhase, opening, greeting };
// Whether a frame shows an element as it stood before its move or after it.
enum class Shown { beforeMove, afterMove };

// A part of the scene: the viewport it is drawn and moved in, when it takes part, its drawing (as it stands, nothing
// moved), its move (one step, nothing drawn), and its way back to where a fresh process has it. Any of the three may
// be absent; an element in two places is put back by the first.
struct SceneElement {
  const int (*viewport)[4];
  During during;
  void (*draw)();
  void (*move)();
  Shown shown;
  void (*reset)();
};

// The scene in the order a frame takes it; a drawn frame, a step with nothing drawn and the reset to the start all
// walk this one list, so an element added here moves alike in all. The phase is asked at each element, so in the step
// that ends the opening crossing both phases take part, and the fountain steps and is drawn at both anchors.
constexpr SceneElement sceneElements[] = {
    // The banner above the band.
    {&fullViewport, During::everyPhase, DrawBanner, nullptr, Shown::beforeMove, nullptr},
    // The billboard's fountain steps just before the billboard draws it (the first frame shows a turn of 2 degrees);
    // then the billboard above the band, with its mask, crosses it.
    {&fullViewport, During::opening, nullptr, StepSparkleFountain, Shown::beforeMove, ResetSparkleFountain},
    {&fullViewport, During::opening, DrawOpeningBillboard, MoveOpeningBillboard, Shown::beforeMove,
     ResetGreetingSequence},
    // The panorama box and the snowfall in front of it, in the band.
    {&bandViewport, During::everyPhase, DrawPanoramaWalls, TurnPanorama, Shown::beforeMove, ResetPanorama},
    {&bandViewport, During::everyPhase, DrawSnowfall, StepSnowfall, Shown::afterMove, ResetSnowfall},
    // The fountain again, then the greeting line with the billboard below the band that uncovers it.
    {&fullViewport, During::greeting, nullptr, StepSparkleFountain, Shown::beforeMove, nullptr},
    {&fullViewport, During::greeting, DrawGreetingLine, MoveGreetingLine, Shown::beforeMove, nullptr},
};

bool TakesPart(const SceneElement& element) {
  switch (element.during) {
    case During::opening:
      return greeting.greetingPhase == 0;
    case During::greeting:
      return greeting.greetingPhase != 0;
    case During::everyPhase:
      break;
  }
  return true;
}

void DrawFrameRateOverlay() {
  UseViewport(fullViewport);
  glPushMatrix();
  glDisable(GL_LIGHTING);
  glTranslatef(0.0f, 0.0f, -1.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_TEXTURE_1D);  // no 1D image is ever defined: the text comes out untextured
  glColor3f(1.0f, 1.0f, 1.0f);
  glRasterPos2f(-0.55f, 0.4f);  // about 2 pixels from the left, 10 below the top
  PrintBitmapText(" FPS :%3d", int32_t(uint32_t(uint64_t(frameRate.framesPerSecond))));
  glDisable(GL_TEXTURE_1D);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glPopMatrix();
}

}  // namespace

int InitScene(DisplayWindow* window, KeyboardState* keys) {
  sceneWindow = window;
  sceneKeys = keys;

  glViewport(0, 0, window->width, window->height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(viewFieldOfView, double(window->width) / double(window->height), viewNearPlane, viewFarPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_TEXTURE_2D);

  BuildBitmapFont(window);
  if (LoadSceneTextures() != 1) {
    ShowWarningBox(window->title, "Error Loading Textures !");
    RequestQuit(window);
    return 0;
  }

  SeedStandardRandom(ReadTickCount());
  InitSnowfall();
  BuildGlyphFont();
  InitSparkles();
  greeting.currentLine = ShownGreeting()->lines[0];
  glFlush();

  const CalendarDate today = ReadUtcDate();
  sceneMonth = today.month;
  sceneDay = today.day;
  return 1;
}

void UpdateScene() {
  TickFrameRate();
  if (TakeKey(sceneKeys, VK_ESCAPE)) RequestQuit(sceneWindow);
  if (TakeKey(sceneKeys, frameRateKey)) showFrameRate = showFrameRate ? 0 : 1;
}

int OpeningDelayOver() {
  // An unsigned difference, so that the delay also ends across the tick count's wrap.
  const uint32_t sinceStart = ReadTickCount() - sceneStartTick;
  return sinceStart > openingDelayMilliseconds ? 1 : 0;
}

void DrawScene() { DrawSceneFrame(OpeningDelayOver()); }

void DrawSceneFrame(int openingDelayOver) {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();

  if (openingDelayOver) {
    if (!musicStarted) {
      StartMusic();
      musicStarted = 1;  // whatever the result: a failed start is not retried
    }
    // The frame's own step goes with its drawing, each element's move at its place in the order.
    for (const SceneElement& element : sceneElements) {
      if (!TakesPart(element)) continue;
      UseViewport(*element.viewport);
      if (element.move != nullptr && element.shown == Shown::afterMove) element.move();
      if (element.draw != nullptr) element.draw();
      if (element.move != nullptr && element.shown == Shown::beforeMove) element.move();
    }
    sceneStepCount += 1;

    if (showFrameRate) DrawFrameRateOverlay();
  }
  glFlush();
}

void StepScene() {
  // Each element moves under the view its frame is drawn with: the flakes wrap where they leave the band.
  glLoadIdentity();
  for (const SceneElement& element : sceneElements) {
    if (!TakesPart(element) || element.move == nullptr) continue;
    UseViewport(*element.viewport);
    element.move();
  }
  sceneStepCount += 1;
}

void ResetSceneToStart() {
  for (const SceneElement& element : sceneElements)
    if (element.reset != nullptr) element.reset();
  frameRate = frameRateAtStart;
  sceneMonth = 0;
  sceneDay = 0;
  showFrameRate = 0;
  musicStarted = 0;
  sceneStepCount = 0;
}

void ShutdownScene() {
  StopMusic();
  glDeleteTextures(sceneTextureCount, SceneTextures);
  DeleteBitmapFont();
  DeleteGlyphFont();
}
