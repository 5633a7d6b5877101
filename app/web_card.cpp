// The card page's calls into the program: the one greeting check, the title, and the sealed block for a new card.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/greeting_card_block.h"
#include "scene/greeting.h"
#include "scene/greeting_card.h"

namespace {

// What the page is told is read before its next call: one answer at a time is enough.
std::string answer;

// The typed greeting, written by the page; every byte of it counts, a NUL among them, which the check refuses as
// wintergreet-card does (read as a C string, the text would end there and be taken for a shorter one).
std::string typedText;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// The greeting the page wrote for `text`: all of it but the terminating NUL the page writes after it.
std::string_view Typed(const char* text) {
  if (text != typedText.data()) return text;
  return std::string_view(typedText.data(), typedText.size() - 1);
}

}  // namespace

extern "C" {

// Room for the typed greeting, `size` bytes with its NUL: the page writes it there before each call below.
char* WebCardText(int size) {
  typedText.assign(size_t(size > 0 ? size : 1), '\0');
  return typedText.data();
}

// What is wrong with the typed greeting, as the card maker and the recorder say it; empty when nothing is.
const char* WebCardCheck(const char* text) {
  GreetingText typed;
  std::string problem;
  if (ReadGreetingText(Typed(text), "Your greeting", &typed, &problem)) return "";
  return Answer(problem);
}

// The window title the typed greeting gives (the one this program shows when `text` is null).
const char* WebCardTitle(const char* text) {
  GreetingText typed;
  std::string problem;
  const GreetingText* shown = ShownGreeting();
  if (text != nullptr) {
    if (!ReadGreetingText(Typed(text), "Your greeting", &typed, &problem)) return "";
    shown = &typed;
  }
  char title[greetingTitleLength];
  FormatGreetingTitle(shown, title, sizeof title);
  return Answer(title);
}

// The typed greeting as a page carries it (its card element, a link): the sealed block from its version to the
// greeting's end, as hexadecimal digits; empty when the check refuses the greeting.
const char* WebCardBlock(const char* text) {
  GreetingText typed;
  std::string problem;
  if (!ReadGreetingText(Typed(text), "Your greeting", &typed, &problem)) return "";
  // Sealed in a copy of this program's own block, whose marker is the one copy of it in the image: a second would
  // make the program no card.
  GreetingCardBlock block = ReadOwnGreetingCard();
  SealGreetingCard(GreetingCardText(typed), &block);
  std::string hex;
  for (unsigned char byte : HandedGreetingCard(block)) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return Answer(hex);
}

}  // extern "C"
