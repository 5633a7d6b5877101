// The launcher's answers for each way of choosing, where its hot areas end, and no window when it cannot start.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "launcher/launcher.h"
#include "launcher/launcher_state.h"
#include "platform/resources.h"
#include "platform/window_system.h"
#include "tests/support/launcher_points.h"
#include "tests/support/resource_tables.h"

namespace {

enum class Act { Move, Press, Escape, AltF4, CloseRequest, TerminationRequest };
struct Step {
  Act act;
  int x = 0, y = 0;  // window coordinates, for Move and Press
};

// Points inside the labels a person would aim at.
constexpr Step moveToRun{Act::Move, launcherRunPoint[0], launcherRunPoint[1]};
constexpr Step moveToExit{Act::Move, launcherExitPoint[0], launcherExitPoint[1]};
constexpr Step moveToCloseBox{Act::Move, 283, 13};
constexpr Step moveToFullscreen{Act::Move, launcherFullscreenPoint[0], launcherFullscreenPoint[1]};
constexpr Step moveToWindowed{Act::Move, launcherWindowedPoint[0], launcherWindowedPoint[1]};
constexpr Step press{Act::Press};
constexpr Step escape{Act::Escape};

std::vector<Step> script;
int windowsShown = 0;

SDL_Event EventFor(const Step& step, Uint32 windowId, int lastX, int lastY) {
  SDL_Event event{};
  switch (step.act) {
    case Act::Move:
      event.type = SDL_MOUSEMOTION;
      event.motion.windowID = windowId;
      event.motion.x = step.x;
      event.motion.y = step.y;
      break;
    case Act::Press:
      event.type = SDL_MOUSEBUTTONDOWN;
      event.button.windowID = windowId;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = SDL_PRESSED;
      event.button.x = lastX;
      event.button.y = lastY;
      break;
    case Act::Escape:
    case Act::AltF4:
      event.type = SDL_KEYDOWN;
      event.key.windowID = windowId;
      event.key.state = SDL_PRESSED;
      event.key.keysym.sym = step.act == Act::Escape ? SDLK_ESCAPE : SDLK_F4;
      event.key.keysym.mod = step.act == Act::AltF4 ? KMOD_LALT : KMOD_NONE;
      break;
    case Act::CloseRequest:  // what a window manager's close button sends
      event.type = SDL_WINDOWEVENT;
      event.window.windowID = windowId;
      event.window.event = SDL_WINDOWEVENT_CLOSE;
      break;
    case Act::TerminationRequest:  // what SIGTERM or SIGINT becomes
      event.type = SDL_QUIT;
      break;
  }
  return event;
}

// The moment the launcher window shows, the whole script goes into the queue, as a person acting at once.
int PlayScriptWhenShown(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_SHOWN) return 0;
  ++windowsShown;
  int lastX = 0, lastY = 0;
  for (const Step& step : script) {
    if (step.act == Act::Move) lastX = step.x, lastY = step.y;
    SDL_Event scripted = EventFor(step, event->window.windowID, lastX, lastY);
    SDL_PushEvent(&scripted);
  }
  return 0;
}

// Ends a launcher that the script failed to end, so that a broken launcher fails the test instead of hanging.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (done_.wait_for(lock, std::chrono::seconds(20), [this] { return finished_; })) return;
          fired_ = true;
          SDL_Event quit{};
          quit.type = SDL_QUIT;  // a termination request: the launcher ends as on Exit
          SDL_PushEvent(&quit);
        }) {}
  ~Watchdog() { Stop(); }
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  bool Fired() const { return fired_; }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool fired_ = false;
  std::thread thread_;
};

int RunScripted(const std::vector<Step>& steps) {
  script = steps;
  EXPECT_EQ(StartWindowSystem(), 1);
  SDL_WarpMouseGlobal(0, 0);  // the real pointer stays off the window: only the script moves over it
  SDL_AddEventWatch(PlayScriptWhenShown, nullptr);
  Watchdog watchdog;
  const int result = RunLauncher();
  watchdog.Stop();
  SDL_DelEventWatch(PlayScriptWhenShown, nullptr);
  EXPECT_FALSE(watchdog.Fired()) << "the script did not end the launcher";
  return result;
}

// Every test starts from the program's own resources, the launcher's state as a fresh process has it, no window
// system and no window shown yet, and leaves the same behind, so that the tests of one run follow each other as
// well as they run alone.
class LauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    UseEmbeddedResources();
    windowsShown = 0;
    launcherResult = launcherResultAtStart;
    selectedMode = selectedModeAtStart;
    dragEnabled = dragEnabledAtStart;
    overRun = overExit = overCloseBox = overFullscreen = overWindowed = 0;
  }
  void TearDown() override {
    StopWindowSystem();
    UseEmbeddedResources();
    script.clear();
  }
};

struct ChoiceCase {
  const char* name;
  std::vector<Step> steps;
  int expected;
};

void PrintTo(const ChoiceCase& choice, std::ostream* out) { *out << choice.name; }

class LauncherChoice : public LauncherTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(LauncherChoice, AnswersAsChosen) {
  EXPECT_EQ(RunScripted(GetParam().steps), GetParam().expected);
  EXPECT_EQ(windowsShown, 1);
  EXPECT_EQ(launcherWindow, nullptr);
  EXPECT_EQ(skinBitmap, nullptr);
  EXPECT_EQ(skinDC, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, LauncherChoice,
    testing::Values(
        ChoiceCase{"RunBeforeAnyChoice", {moveToRun, press}, launcherRunFullscreen},
        ChoiceCase{"WindowedThenRun", {moveToWindowed, press, moveToRun, press}, launcherRunWindowed},
        ChoiceCase{"WindowedFullscreenThenRun",
                   {moveToWindowed, press, moveToFullscreen, press, moveToRun, press},
                   launcherRunFullscreen},
        ChoiceCase{"Exit", {moveToWindowed, press, moveToExit, press}, launcherExit},
        ChoiceCase{"CloseBox", {moveToCloseBox, press}, launcherExit},
        ChoiceCase{"Escape", {escape}, launcherExit},
        ChoiceCase{"AltF4BeforeAnyChoice", {Step{Act::AltF4}}, launcherRunFullscreen},
        // A closing through the system keeps the answer as it stands: choosing an option alone changes none.
        ChoiceCase{"WindowedThenAltF4", {moveToWindowed, press, Step{Act::AltF4}}, launcherRunFullscreen},
        ChoiceCase{"CloseRequestBeforeAnyChoice", {Step{Act::CloseRequest}}, launcherRunFullscreen},
        // The system ending the program is no choice to run: it ends as Exit does, whatever was selected.
        ChoiceCase{"TerminationRequestBeforeAnyChoice", {Step{Act::TerminationRequest}}, launcherExit},
        ChoiceCase{"WindowedThenTerminationRequest", {moveToWindowed, press, Step{Act::TerminationRequest}},
                   launcherExit},
        // A press outside every hot area only drags: the launcher goes on until something ends it.
        ChoiceCase{"PressOnThePanelOnly", {Step{Act::Move, 20, 60}, press, escape}, launcherExit}),
    [](const testing::TestParamInfo<ChoiceCase>& tested) { return std::string(tested.param.name); });

// Where each hot area ends: left and top edges inside, right and bottom edges outside.
struct HitCase {
  const char* name;
  int x, y;
  const uint8_t* expectedOver;  // the one flag that must be set; null: none
};

void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.name; }

class LauncherHotAreas : public LauncherTest, public testing::WithParamInterface<HitCase> {};

TEST_P(LauncherHotAreas, HoverFlagsFollowTheLastMove) {
  const HitCase& hit = GetParam();
  ASSERT_EQ(RunScripted({Step{Act::Move, hit.x, hit.y}, escape}), launcherExit);
  for (const uint8_t* flag : {&overRun, &overExit, &overCloseBox, &overFullscreen, &overWindowed})
    EXPECT_EQ(*flag, flag == hit.expectedOver ? 1 : 0) << "at " << hit.x << ", " << hit.y;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LauncherHotAreas,
    testing::Values(HitCase{"RunRightmostColumn", 113, 120, &overRun},
                    HitCase{"RunRightEdge", 114, 120, nullptr},
                    HitCase{"RunTopLeftCorner", 48, 117, &overRun},
                    HitCase{"ExitTopLeftCorner", 189, 117, &overExit},
                    HitCase{"ExitBottomEdge", 200, 139, nullptr},
                    HitCase{"CloseBoxBottomRow", 290, 21, &overCloseBox},
                    HitCase{"CloseBoxRightEdge", 291, 21, nullptr},
                    HitCase{"FullscreenTopRow", 150, 66, &overFullscreen},
                    HitCase{"FullscreenBottomEdge", 150, 80, nullptr},
                    HitCase{"WindowedLeftColumn", 110, 90, &overWindowed},
                    HitCase{"WindowedLeftOfEdge", 109, 90, nullptr}),
    [](const testing::TestParamInfo<HitCase>& tested) { return std::string(tested.param.name); });

// A launcher that cannot start answers -1 with no window shown and nothing left held.
using LauncherFailure = LauncherTest;

TEST_F(LauncherFailure, NoSkinMeansNoWindow) {
  HideResource(resourceTypeBitmap, 100);
  EXPECT_EQ(RunScripted({escape}), launcherFailed);
  EXPECT_EQ(windowsShown, 0);
  EXPECT_EQ(launcherWindow, nullptr);
}

TEST_F(LauncherFailure, ClassTakenMeansNoWindowAndTheSkinReleased) {
  ASSERT_EQ(StartWindowSystem(), 1);
  const WindowClass squatter{"Setup", DefaultWindowProc, 0, 0};
  ASSERT_EQ(RegisterWindowClass(&squatter), 1);
  EXPECT_EQ(RunScripted({escape}), launcherFailed);
  EXPECT_EQ(windowsShown, 0);
  EXPECT_EQ(launcherWindow, nullptr);
  EXPECT_EQ(skinBitmap, nullptr);
  EXPECT_EQ(skinDC, nullptr);
}

}  // namespace
