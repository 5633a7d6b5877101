// The greeting. PLACEHOLDER until the greeting work lands: defines the state, draws nothing.
#include "scene/greeting.h"

const char GreetingLines[greetingLineCount][greetingSlotLength] = {};
GreetingSequence greeting{-15.0f, 1.0f, 0, 0, 0, nullptr};
GLuint glyphFontBase = 0;

void BuildGlyphFont() {}
void DeleteGlyphFont() {}
void DrawGlyphText(float, float, float, float, float, const char*) {}
void DrawBanner() {}
void DrawBillboard(float, float, float) {}
void RunOpeningPass() {}
void RunGreetingPass() {}
