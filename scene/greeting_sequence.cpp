// The greeting sequence: the billboard's opening crossing, then each greeting line uncovered, shown and faded.
#include "scene/greeting.h"

GreetingSequence greeting = greetingAtStart;

namespace {

const GreetingText* chosenGreeting = nullptr;  // the recorder's greeting file; null for the built-in greeting

constexpr float crossingStart = -15.0f;
constexpr float crossingEnd = 25.0f;  // far past the right edge of the view: the billboard waits out there
constexpr float crossingStep = 0.1f;
constexpr float fadeStep = 0.025f;
constexpr float billboardDepth = -15.0f;
constexpr float upperBillboardY = 5.2f;
constexpr float lowerBillboardY = -5.2f;

}  // namespace

const GreetingText* ShownGreeting() { return chosenGreeting != nullptr ? chosenGreeting : BuiltInGreeting(); }

void ChooseGreeting(const GreetingText* text) { chosenGreeting = text; }

void ResetGreetingSequence() { greeting = greetingAtStart; }

void DrawOpeningBillboard() { DrawBillboard(greeting.billboardX, upperBillboardY, billboardDepth); }

void MoveOpeningBillboard() {
  greeting.billboardX = greeting.billboardX + crossingStep;
  if (greeting.billboardX >= crossingEnd) {
    greeting.greetingPhase = 1;
    greeting.billboardX = crossingStart;
  }
}

void DrawGreetingLine() {
  DrawGlyphText(greetingLinePlace[0], greetingLinePlace[1], greetingLinePlace[2], greetingLineSize,
                greeting.textIntensity, greeting.currentLine);
  DrawBillboard(greeting.billboardX, lowerBillboardY, billboardDepth);
}

void MoveGreetingLine() {
  if (greeting.lineFading == 0) greeting.billboardX = greeting.billboardX + crossingStep;
  if (greeting.billboardX >= crossingEnd) {
    greeting.lineFading = 1;
    greeting.textIntensity = greeting.textIntensity - fadeStep;
    // Tested after the subtraction, so the line is never drawn at zero or below.
    if (greeting.textIntensity <= 0.0f) {
      greeting.textIntensity = 1.0f;
      greeting.lineFading = 0;
      greeting.billboardX = crossingStart;
      const GreetingText* shown = ShownGreeting();
      greeting.lineIndex = greeting.lineIndex + 1;
      if (greeting.lineIndex > shown->lineCount - 1) greeting.lineIndex = 0;
      greeting.currentLine = shown->lines[greeting.lineIndex];
    }
  }
}
