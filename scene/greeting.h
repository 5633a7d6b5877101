// The greeting: banner, billboard with its reveal mask, the glyph font and the cycle of 17 greeting lines.
#pragma once

#include "platform/gl.h"
#include "scene/greeting_text.h"
#include "scene/stored_greeting.h"

// The greeting the sequence shows: the built-in one, unless another was chosen before InitScene.
const GreetingText* ShownGreeting();
void ChooseGreeting(const GreetingText* text);  // null goes back to the built-in one

struct GreetingSequence {
  float billboardX;         // eye units at depth 15; each crossing runs from -15 until at least 25
  float textIntensity;      // grey level of the current line
  int greetingPhase;        // 0 opening, 1 greeting; never returns to 0
  int lineFading;           // 1 while the billboard waits out of view and the line fades
  int lineIndex;            // 0 to the shown greeting's last line (16 for the stored one)
  const char* currentLine;  // set to line 0 by InitScene
};

// The sequence as the process starts it: the billboard at the left end of its crossing, full-white text.
inline constexpr GreetingSequence greetingAtStart{-15.0f, 1.0f, 0, 0, 0, nullptr};
extern GreetingSequence greeting;
extern GLuint glyphFontBase;  // first of the 64 glyph display lists

void BuildGlyphFont();
void DeleteGlyphFont();
// The text may hold only the codes 32 to 95, the cells of the glyph strip.
void DrawGlyphText(float x, float y, float z, float size, float intensity, const char* text);
void DrawBanner();
// The billboard with its reveal mask and the sparkle cloud as it stands: the fountain steps before it is drawn.
void DrawBillboard(float x, float y, float z);
void ResetGreetingSequence();  // back at greetingAtStart; the greeting chosen stays chosen
// The opening phase: the billboard above the band, and its step along the crossing, past whose end the greeting
// phase begins.
void DrawOpeningBillboard();
void MoveOpeningBillboard();
// The greeting phase: the current line with the billboard below the band that uncovers it, and the step of both
// (the billboard travels on, or waits out of view while the line fades; then the next line).
void DrawGreetingLine();
void MoveGreetingLine();
