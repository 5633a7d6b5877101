// The program's own greeting card block, which wintergreet-card fills in a copy of the program.
#pragma once
#include "scene/greeting_text.h"

// The greeting the block carries, checked as a greeting file is; null when it carries none or is damaged, and the
// program then shows its built-in greeting.
const GreetingText* CarriedGreeting();
