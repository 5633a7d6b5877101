// The greeting sequence's timing, counted step by step on the scene's own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gl.h"
#include "scene/greeting.h"
#include "scene/scene_host.h"
#include "scene/sparkles.h"
#include "tests/scene/greeting_scene.h"

namespace {

class GreetingTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGreetingScene(&harness));
    glViewport(0, 0, 1, 1);  // only the state is looked at here: keep the drawing cheap
  }
  void TearDown() override { StopGreetingScene(&harness); }
  GlHarness harness{};
};

}  // namespace

TEST_F(GreetingTiming, OpeningCrossingTakes400FramesAndTheGreetingPassJoinsInItsLast) {
  int frames = 0;
  while (greeting.greetingPhase == 0 && frames < 1000) {
    const float before = greeting.billboardX;
    StepScene();
    ++frames;
    if (greeting.greetingPhase == 0) {
      ASSERT_GT(greeting.billboardX, before);
    }
  }
  EXPECT_EQ(frames, 400);
  // The greeting pass already moved the billboard from -15 in that same frame.
  EXPECT_EQ(greeting.billboardX, -15.0f + 0.1f);
  EXPECT_EQ(greeting.lineIndex, 0);
  EXPECT_EQ(greeting.textIntensity, 1.0f);
}

TEST_F(GreetingTiming, EachLineTakes440FramesAndTheCycleOf17Lines7480) {
  while (greeting.greetingPhase == 0) StepScene();
  // Line 0 began in the last opening frame, which therefore counts as its first frame.
  struct LineRun {
    int index = -1;
    int frames = 0, fullFrames = 0, fadingFrames = 0, subtractions = 0;
    float lowestDrawn = 1.0f;
    bool billboardParked = true;  // it stays where its run ended while the line fades
  };
  std::vector<LineRun> runs{LineRun{0, 1, 1, 0, 0, 1.0f}};
  int cycleFrames = 1;
  while (runs.size() < 18 && cycleFrames < 10000) {
    const int index = greeting.lineIndex;
    const float drawn = greeting.textIntensity;  // the intensity this frame's line is drawn with
    const float billboardBefore = greeting.billboardX;
    const int fadingBefore = greeting.lineFading;
    StepScene();
    ++cycleFrames;
    if (runs.back().index != index) runs.push_back(LineRun{index});
    LineRun& run = runs.back();
    ++run.frames;
    (drawn == 1.0f ? run.fullFrames : run.fadingFrames) += 1;
    run.lowestDrawn = std::min(run.lowestDrawn, drawn);
    if (greeting.textIntensity != drawn) ++run.subtractions;  // a subtraction, or the reset after the last
    if (fadingBefore == 1 && greeting.lineFading == 1 && greeting.billboardX != billboardBefore)
      run.billboardParked = false;
  }
  ASSERT_EQ(runs.size(), 18u);
  runs.pop_back();                   // line 0 again, just begun
  EXPECT_EQ(cycleFrames - 1, 7480);  // the frame that began line 0 again belongs to the next cycle
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].index, int(i));
    EXPECT_EQ(runs[i].frames, 440);
    EXPECT_EQ(runs[i].fullFrames, 400);
    EXPECT_EQ(runs[i].fadingFrames, 40);
    EXPECT_EQ(runs[i].subtractions, 41);   // the 41st, at or below zero, ends the line
    EXPECT_GT(runs[i].lowestDrawn, 0.0f);  // never drawn at zero or below
    EXPECT_LT(runs[i].lowestDrawn, 0.001f);
    EXPECT_TRUE(runs[i].billboardParked);
  }
  EXPECT_EQ(greeting.lineIndex, 0);
  EXPECT_EQ(greeting.currentLine, GreetingLines[0]);
  EXPECT_EQ(greeting.billboardX, -15.0f + 0.1f);
  EXPECT_EQ(greeting.lineFading, 0);
}

TEST_F(GreetingTiming, TheLastFrameOfTheOpeningRunsBothPassesAndTheFountainTwice) {
  // Drive the scene itself to the last frame of the crossing; full frames from here on.
  glViewport(0, 0, 800, 600);
  greeting.billboardX = -15.0f;
  for (int step = 0; step < 399; ++step) greeting.billboardX = greeting.billboardX + 0.1f;
  for (Sparkle& sparkle : Sparkles) sparkle.life = 0.5f;  // no sparkle is born again in two steps
  Sparkle before[sparkleCount];
  std::copy(std::begin(Sparkles), std::end(Sparkles), before);
  const float spinBefore = sparkleSpin;

  DrawScene();

  EXPECT_EQ(greeting.greetingPhase, 1);
  EXPECT_EQ(greeting.billboardX, -15.0f + 0.1f);
  EXPECT_EQ(sparkleSpin, spinBefore + 4.0f);
  for (int i = 0; i < sparkleCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Sparkles[i].x, before[i].x - before[i].driftSpeed - before[i].driftSpeed);
    EXPECT_EQ(Sparkles[i].life, 0.5f + 0.005f + 0.005f);
  }
}

TEST_F(GreetingTiming, AChosenGreetingOfThreeLinesCyclesThroughExactlyThoseLines) {
  GreetingText three{};
  std::string problem;
  ASSERT_EQ(ReadGreetingText("One\nTwo\nThree\n", "three.txt", &three, &problem), 1) << problem;
  ChooseGreeting(&three);
  // The scene starts again, as the recorder starts it, with the greeting chosen first.
  ShutdownScene();
  ASSERT_EQ(InitScene(&harness.record, &harness.keys), 1);
  glViewport(0, 0, 1, 1);
  EXPECT_EQ(greeting.currentLine, three.lines[0]);
  while (greeting.greetingPhase == 0) StepScene();

  std::vector<const char*> shown{greeting.currentLine};
  std::vector<int> frames{1};  // line 0 began in the last opening frame
  while (shown.size() < 5 && frames.back() <= 440) {
    const char* drawn = greeting.currentLine;  // the line this frame draws
    StepScene();
    if (drawn != shown.back()) {
      shown.push_back(drawn);
      frames.push_back(0);
    }
    ++frames.back();
  }
  ChooseGreeting(nullptr);
  EXPECT_EQ(shown, (std::vector<const char*>{three.lines[0], three.lines[1], three.lines[2], three.lines[0],
                                             three.lines[1]}));
  EXPECT_EQ(frames, (std::vector<int>{440, 440, 440, 440, 1}));
}
