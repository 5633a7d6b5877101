// The card page's calls into the program: the one greeting check, the title, and the sealed block for a new card.
#include <algorithm>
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

// The typed greeting checked as a greeting file is, its size first: more than a file may hold is not read at all.
int ReadTyped(const char* text, GreetingText* typed, std::string* problem) {
  const std::string_view greeting = Typed(text);
  if (greeting.size() > greetingFileLargest) {
    *problem = "Your greeting: the text is larger than " + std::to_string(greetingFileLargest / 1024) +
               " KiB; a greeting is " + std::to_string(greetingLineCount) + " lines of " +
               std::to_string(greetingTextLength) + " characters at most";
    return 0;
  }
  return ReadGreetingText(greeting, "Your greeting", typed, problem);
}

}  // namespace

extern "C" {

// Room for the typed greeting, `size` bytes with its NUL: the page writes it there before each call below.
char* WebCardText(int size) {
  typedText.assign(size_t(size > 0 ? size : 1), '\0');
  return typedText.data();
}

// The most bytes of text the card maker takes, as wintergreet-card and the recorder take from a greeting file.
int WebCardLargestText() { return int(greetingFileLargest); }

// What is wrong with the typed greeting, as the card maker and the recorder say it; empty when nothing is. A paste
// can hold a problem in every character: the first few are told, the rest only counted, so that the page shows a
// few lines rather than megabytes.
const char* WebCardCheck(const char* text) {
  constexpr int toldProblems = 5;
  GreetingText typed;
  std::string problem;
  if (ReadTyped(text, &typed, &problem)) return "";
  size_t end = 0;
  for (int told = 0; told < toldProblems && end != std::string::npos; ++told) end = problem.find('\n', end + 1);
  if (end == std::string::npos) return Answer(problem);
  const size_t untold = size_t(std::count(problem.begin() + long(end), problem.end(), '\n'));
  return Answer(problem.substr(0, end) + "\nand " + std::to_string(untold) + " more");
}

// The window title the typed greeting gives (the one this program shows when `text` is null).
const char* WebCardTitle(const char* text) {
  GreetingText typed;
  std::string problem;
  const GreetingText* shown = ShownGreeting();
  if (text != nullptr) {
    if (!ReadTyped(text, &typed, &problem)) return "";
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
  if (!ReadTyped(text, &typed, &problem)) return "";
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
