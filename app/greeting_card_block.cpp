// The program's greeting card block: in the executable's initialised data, read from memory as the file left it.
#include "app/greeting_card_block.h"

#include <string>

// Volatile, so that the compiler takes nothing of it for known: every read goes to the bytes in the image, which a
// card maker has changed after the build. The block is in writable initialised data (.data), never folded with
// another object, and `used` keeps it in the file even if nothing read it.
[[gnu::used]] constinit volatile GreetingCardBlock greetingCardBlock = EmptyGreetingCard();

GreetingCardBlock ReadOwnGreetingCard() {
  GreetingCardBlock block;
  for (size_t i = 0; i < greetingCardSize; ++i) block.bytes[i] = greetingCardBlock.bytes[i];
  return block;
}

void ReplaceOwnGreetingCard(const GreetingCardBlock& block) {
  for (size_t i = 0; i < greetingCardSize; ++i) greetingCardBlock.bytes[i] = block.bytes[i];
}

const GreetingText* CarriedGreeting() {
  static GreetingText carried;
  const GreetingCardBlock block = ReadOwnGreetingCard();
  std::string problem;
  // A damaged block is no reason to show nothing: the built-in greeting is the one the program was built with.
  if (OpenGreetingCard(block, &carried, &problem) != GreetingCardState::greeting) return nullptr;
  return &carried;
}
