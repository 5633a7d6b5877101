// The greetings a web page hands its program before it starts (its own card element's, a link's): checked as a
// card's block is.
#include <cstddef>
#include <string>
#include <string_view>

#include "app/greeting_card_block.h"
#include "scene/greeting_card.h"

extern "C" {

// A greeting the page hands over (the text of its card element, or of a link after "#greeting=") is a greeting card
// block without its marker and filler: version, capacity, length and checksum, then the greeting; `size` bytes at
// `bytes`. It passes the check a card's block passes, and then is this program's block, so that the program shows it
// as a card shows its own. Returns why it is refused, in words about where it came from (`fromLink` 1: the link; 0:
// the page's card element), the program's own block left as it was; or an empty text.
const char* WebCardTakeGreeting(const unsigned char* bytes, int size, int fromLink) {
  static std::string refusal;  // read by the page before its next call
  constexpr size_t header = greetingCardHeaderSize - greetingCardMarkerSize;
  const std::string name = fromLink ? "the link" : "the page's greeting block";
  if (bytes == nullptr || size < int(header)) return (refusal = name + " is cut off").c_str();
  GreetingCardBlock block = ReadOwnGreetingCard();  // for its marker
  if (!PutHandedGreetingCard(std::string_view(reinterpret_cast<const char*>(bytes), size_t(size)), &block))
    return (refusal = name + " holds more than a greeting can").c_str();
  const size_t payload = size_t(size) - header;
  GreetingText linked;
  std::string problem;
  const GreetingCardState state = OpenGreetingCard(block, &linked, &problem);
  if (state == GreetingCardState::damaged) {
    // The block's own words, said of where it came from.
    constexpr std::string_view blockName = "the greeting block";
    if (problem.compare(0, blockName.size(), blockName) == 0) problem.replace(0, blockName.size(), name);
    return (refusal = problem).c_str();
  }
  // The filler past a greeting is the line end that closes it: a link that lost its last byte can still pass the
  // checksum.
  const size_t length = CardNumber(block.bytes + greetingCardLengthAt);
  if (payload < length) return (refusal = name + " is cut off").c_str();
  if (payload > length) return (refusal = name + " carries more than its greeting").c_str();
  if (state == GreetingCardState::greeting) ReplaceOwnGreetingCard(block);
  return "";
}

}  // extern "C"
