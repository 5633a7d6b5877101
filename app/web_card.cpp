// The card page's calls into the program: the one greeting check, the title, the sealed block for a new card, and
// the greeting a link hands over.
#include <cstdio>
#include <string>
#include <string_view>

#include "scene/greeting.h"
#include "scene/greeting_card.h"

extern volatile GreetingCardBlock greetingCardBlock;

namespace {

// What the page is told is read before its next call: one answer at a time is enough.
std::string answer;

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" {

// Room for the typed greeting, `size` bytes with its NUL: the page writes it there before each call below.
char* WebCardText(int size) {
  static std::string typed;
  typed.assign(size_t(size > 0 ? size : 1), '\0');
  return typed.data();
}

// What is wrong with the typed greeting, as the card maker and the recorder say it; empty when nothing is.
const char* WebCardCheck(const char* text) {
  GreetingText typed;
  std::string problem;
  if (ReadGreetingText(text, "Your greeting", &typed, &problem)) return "";
  return Answer(problem);
}

// The window title the typed greeting gives (the one this program shows when `text` is null).
const char* WebCardTitle(const char* text) {
  GreetingText typed;
  std::string problem;
  const GreetingText* shown = ShownGreeting();
  if (text != nullptr) {
    if (!ReadGreetingText(text, "Your greeting", &typed, &problem)) return "";
    shown = &typed;
  }
  char title[greetingTitleLength];
  FormatGreetingTitle(shown, title, sizeof title);
  return Answer(title);
}

// The greeting block of a card carrying the typed greeting, as hexadecimal digits (marker first, so that the page
// finds the block it replaces); empty when the check refuses the greeting.
const char* WebCardBlock(const char* text) {
  GreetingText typed;
  std::string problem;
  if (!ReadGreetingText(text, "Your greeting", &typed, &problem)) return "";
  // The marker is copied from this program's own block: a second copy of it in the image would make it no card.
  GreetingCardBlock block;
  for (size_t i = 0; i < greetingCardSize; ++i) block.bytes[i] = greetingCardBlock.bytes[i];
  SealGreetingCard(GreetingCardText(typed), &block);
  std::string hex;
  for (unsigned char byte : block.bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return Answer(hex);
}

// The greeting of a link (the page's address after "#greeting="), handed over before the program starts: `size`
// bytes at `link`, which are a greeting card block without its marker and filler (version, capacity, length,
// checksum, then the greeting). It passes the check a card's block passes, and then is this program's block: the
// program shows it as a card shows its own. Returns why a link is refused (the program's own block left as it
// was), or empty.
const char* WebCardTakeLink(const unsigned char* link, int size) {
  constexpr size_t header = greetingCardHeaderSize - greetingCardMarkerSize;
  if (link == nullptr || size < int(header)) return Answer("the link is cut off");
  const size_t payload = size_t(size) - header;
  if (payload > greetingCardCapacity) return Answer("the link holds more than a greeting can");
  GreetingCardBlock block;
  for (size_t i = 0; i < greetingCardSize; ++i) {
    if (i < greetingCardMarkerSize)
      block.bytes[i] = greetingCardBlock.bytes[i];
    else if (i < greetingCardMarkerSize + header + payload)
      block.bytes[i] = link[i - greetingCardMarkerSize];
    else
      block.bytes[i] = greetingCardFiller;
  }
  GreetingText linked;
  std::string problem;
  const GreetingCardState state = OpenGreetingCard(block, &linked, &problem);
  if (state == GreetingCardState::damaged) {
    // The block's own words, said of the link.
    const std::string_view blockName = "the greeting block";
    if (problem.compare(0, blockName.size(), blockName) == 0) problem.replace(0, blockName.size(), "the link");
    return Answer(problem);
  }
  if (payload != CardNumber(block.bytes + 24)) return Answer("the link carries more than its greeting");
  if (state == GreetingCardState::greeting)
    for (size_t i = 0; i < greetingCardSize; ++i) greetingCardBlock.bytes[i] = block.bytes[i];
  return "";
}

}  // extern "C"
