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

// Where the banner hangs, in eye units, and its half size: its 8:1 shape is also the mask's that uncovers it, or a
// greeting line.
inline constexpr float bannerPlace[3] = {0.0f, 0.78f, -2.25f};
inline constexpr float bannerHalfWidth = 1.0f;
inline constexpr float bannerHalfHeight = 0.125f;
// Where a greeting line's first glyph has its lower left corner, in eye units, and the size it is drawn at.
inline constexpr float greetingLinePlace[3] = {-43.0f, -29.0f, -80.0f};
inline constexpr float greetingLineSize = -0.03f;
// A glyph is a square of glyphSide units, the next one glyphAdvance further on, both scaled by GlyphTextScale.
inline constexpr int glyphSide = 32;
inline constexpr double glyphAdvance = 35.0;  // 3 units of space between glyph squares
inline float GlyphTextScale(float size) { return size + 0.1f; }

void BuildGlyphFont();
void DeleteGlyphFont();
// The text is UTF-8 of the characters the glyph font draws (FindGlyph), as the greeting check leaves them.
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
