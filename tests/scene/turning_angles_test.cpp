// The turning angles over days of running: the first hour exactly the plain single-precision sum it always was,
// and every step still within 1 % of its size long after the plain sum would have slowed down or stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "scene/panorama.h"
#include "scene/sparkles.h"

namespace {

struct TurningAngle {
  const char* name;
  float (*next)(float);
  float step;
  long stepsPerFrame;  // the most steps one frame can take: the billboard, and its fountain, may be drawn twice
};

const TurningAngle turningAngles[] = {
    {"panoramaAngle", NextPanoramaAngle, panoramaAngleStep, 1},
    {"sparkleSpin", NextSparkleSpin, sparkleSpinStep, 2},
};

constexpr long framesPerHour = 60L * 60 * 60;  // at 60 frames a second
constexpr long framesPerDay = 24 * framesPerHour;
const long checkedFrameCounts[] = {1, 7201, framesPerHour, framesPerDay, 4 * framesPerDay};

}  // namespace

TEST(TurningAngles, FirstHourUnchangedAndEveryStepWithinOnePercentForDays) {
  for (const TurningAngle& turning : turningAngles) {
    SCOPED_TRACE(turning.name);
    float angle = 0.0f;
    float plainSum = 0.0f;  // the angle as it was summed before whole turns were taken off
    long firstDifferentStep = 0;
    double turned = 0.0;  // the angle plus every whole turn taken off it
    double lastStep = 0.0;
    long steps = 0;
    for (const long frames : checkedFrameCounts) {
      SCOPED_TRACE(frames);
      for (; steps < frames * turning.stepsPerFrame; ++steps) {
        const float next = turning.next(angle);
        plainSum += turning.step;
        if (next != plainSum && firstDifferentStep == 0) firstDifferentStep = steps + 1;
        const long turnsTakenOff = std::lround((double(angle) + turning.step - double(next)) / 360.0);
        lastStep = double(next) - double(angle) + 360.0 * double(turnsTakenOff);
        turned += lastStep;
        angle = next;
      }
      const double expected = double(frames * turning.stepsPerFrame) * double(turning.step);
      EXPECT_NEAR(turned, expected, expected * 0.01);
      EXPECT_NEAR(lastStep, turning.step, turning.step * 0.01) << "the angle no longer turns at its own pace";
      EXPECT_GE(angle, 0.0f);
      EXPECT_EQ(std::fmod(angle, 360.0), std::fmod(std::fmod(turned, 360.0) + 360.0, 360.0))
          << "taking off whole turns moved the angle";
    }
    EXPECT_GT(firstDifferentStep, framesPerHour * turning.stepsPerFrame)
        << "the first hour no longer turns exactly as the plain sum";
  }
}
