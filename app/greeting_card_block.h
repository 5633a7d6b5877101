// The program's own greeting card block, which wintergreet-card fills in a copy of the program.
#pragma once
#include "scene/greeting_card.h"
#include "scene/greeting_text.h"

// The greeting the block carries, checked as a greeting file is; null when it carries none or is damaged, and the
// program then shows its built-in greeting.
const GreetingText* CarriedGreeting();

// The block as the program's image holds it now, which a card maker may have changed after the build.
GreetingCardBlock ReadOwnGreetingCard();
// Makes `block` the program's own, as if a card maker had written it: the web page hands its program a greeting
// (its card element's, a link's) before the program starts.
void ReplaceOwnGreetingCard(const GreetingCardBlock& block);
