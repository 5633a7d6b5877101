// The scene's pace: how many steps each frame takes, for frames at the times the test gives.
#include "app/scene_pace.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene_rate.h"

namespace {

constexpr uint64_t millisecond = 1000000u;
constexpr uint64_t second = 1000 * millisecond;
constexpr uint64_t start = 7 * second;

// The steps of frames drawn at start + each offset, in order.
std::vector<int> StepsOfFrames(const std::vector<uint64_t>& offsets) {
  ScenePace pace{};
  StartScenePace(&pace);
  std::vector<int> steps;
  for (uint64_t offset : offsets) steps.push_back(TakeDueSteps(&pace, start + offset));
  return steps;
}

// `count` frames `spacing` apart, every other one off its moment by `waver`, late and early by turns.
std::vector<uint64_t> Frames(int count, uint64_t spacing, uint64_t waver = 0) {
  std::vector<uint64_t> offsets;
  for (int i = 0; i < count; ++i) {
    uint64_t offset = uint64_t(i) * spacing;
    if (i % 4 == 1) offset += waver;
    if (i % 4 == 3) offset -= waver;
    offsets.push_back(offset);
  }
  return offsets;
}

int Sum(const std::vector<int>& steps) {
  int sum = 0;
  for (int s : steps) sum += s;
  return sum;
}

}  // namespace

TEST(ScenePace, SixtyFramesASecondTakeOneStepEach) {
  const uint64_t period = second / 60;
  for (uint64_t waver : {uint64_t(0), 1 * millisecond, 3 * millisecond}) {
    SCOPED_TRACE(waver);
    for (int steps : StepsOfFrames(Frames(600, period, waver))) ASSERT_EQ(steps, 1);
  }
  // A walk's frames, an hour of them: at its ticks in whole milliseconds (0, 16, 33, 50, ...), as the recorder and
  // the page's test clock give them to the scene, and at its moments on the precise clock.
  std::vector<uint64_t> ticks, moments;
  for (uint64_t frame = 0; frame < 3600 * sceneStepsPerSecond; ++frame) {
    ticks.push_back(WalkFrameTick(0, frame) * millisecond);
    moments.push_back(WalkFrameMoment(frame));
  }
  for (int steps : StepsOfFrames(ticks)) ASSERT_EQ(steps, 1);
  for (int steps : StepsOfFrames(moments)) ASSERT_EQ(steps, 1);
}

TEST(ScenePace, SlowFramesTakeTheStepsTheClockHasDue) {
  const struct {
    const char* name;
    uint64_t spacing;
    int frames;
  } cases[] = {{"20 a second", 50 * millisecond, 100}, {"14 a second", second / 14, 140},
               {"4.5 a second", second * 2 / 9, 45}, {"2.5 a second", second * 2 / 5, 25},
               {"a 59.94 Hz display", second * 1001 / 60000, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> steps = StepsOfFrames(Frames(c.frames, c.spacing));
    // Frame n stands at the clock's n spacings: the scene at the step due then, to the step (the first is 1).
    const double due = double(uint64_t(c.frames - 1) * c.spacing) * 60.0 / double(second) + 1.0;
    EXPECT_NEAR(Sum(steps), due, 1.0);
    for (int s : steps) EXPECT_LE(s, mostStepsPerFrame);
  }
}

TEST(ScenePace, AFrameBeforeTheNextStepTakesNoneAndKnowsWhenItFallsDue) {
  ScenePace pace{};
  StartScenePace(&pace);
  EXPECT_EQ(TakeDueSteps(&pace, start), 1);
  EXPECT_EQ(TakeDueSteps(&pace, start + 5 * millisecond), 0);  // a display faster than 60 Hz, unpaced
  const uint64_t next = NextStepMoment(&pace);
  EXPECT_GT(next, start + 5 * millisecond);
  EXPECT_LE(next, start + second / 60);
  EXPECT_EQ(TakeDueSteps(&pace, next - 1), 0);
  EXPECT_EQ(TakeDueSteps(&pace, next), 1);
}

TEST(ScenePace, AStallIsCutShortAndTheRestDropped) {
  ScenePace pace{};
  StartScenePace(&pace);
  EXPECT_EQ(TakeDueSteps(&pace, start), 1);
  EXPECT_EQ(TakeDueSteps(&pace, start + second / 60), 1);
  const uint64_t resumed = start + 30 * second;  // a page hidden for half a minute
  EXPECT_EQ(TakeDueSteps(&pace, resumed), mostStepsPerFrame);
  // From there on one step a frame again: the seconds of the stall are not raced through.
  for (uint64_t frame = 1; frame <= 120; ++frame) ASSERT_EQ(TakeDueSteps(&pace, resumed + frame * second / 60), 1);
  // A clock that goes back (a tick count past its wrap) starts a new run as well.
  EXPECT_EQ(TakeDueSteps(&pace, start), 1);
  EXPECT_EQ(TakeDueSteps(&pace, start + second / 60), 1);
}
