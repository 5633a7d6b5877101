// The greeting: banner, billboard with its reveal mask, the glyph font and the cycle of 17 greeting lines.
#pragma once
#include <GL/gl.h>

inline constexpr int greetingLineCount = 17;
inline constexpr int greetingSlotLength = 40;
inline constexpr int greetingTextLength = 35;

extern const char GreetingLines[greetingLineCount][greetingSlotLength];

struct GreetingSequence {
  float billboardX;
  float textIntensity;
  int greetingPhase;  // 0 opening, 1 greeting; never returns to 0
  int lineFading;
  int lineIndex;
  const char* currentLine;
};

extern GreetingSequence greeting;
extern GLuint glyphFontBase;

void BuildGlyphFont();
void DeleteGlyphFont();
void DrawGlyphText(float x, float y, float z, float size, float intensity, const char* text);
void DrawBanner();
void DrawBillboard(float x, float y, float z);
void RunOpeningPass();
void RunGreetingPass();
