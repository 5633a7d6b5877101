// The greeting the demo has always shown, as text only: for the scene and for the tools that print it.
#pragma once

#include "scene/greeting_text.h"

extern const GreetingText storedGreeting;  // the greeting the demo has always shown, from Tovik
extern const char (&GreetingLines)[greetingLineCount][greetingSlotLength];  // its 17 lines
