// The greeting of a link to the web page, handed to the program before it starts: checked as a card's block is.
#include <cstddef>
#include <string>
#include <string_view>

#include "scene/greeting_card.h"

extern volatile GreetingCardBlock greetingCardBlock;

extern "C" {

// A link's greeting (the page's address after "#greeting=") is a greeting card block without its marker and filler:
// version, capacity, length and checksum, then the greeting; `size` bytes at `link`. It passes the check a card's
// block passes, and then is this program's block, so that the program shows it as a card shows its own. Returns why
// a link is refused (the program's own block left as it was), or an empty text.
const char* WebCardTakeLink(const unsigned char* link, int size) {
  static std::string refusal;  // read by the page before its next call
  constexpr size_t header = greetingCardHeaderSize - greetingCardMarkerSize;
  if (link == nullptr || size < int(header)) return (refusal = "the link is cut off").c_str();
  const size_t payload = size_t(size) - header;
  if (payload > greetingCardCapacity) return (refusal = "the link holds more than a greeting can").c_str();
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
    constexpr std::string_view blockName = "the greeting block";
    if (problem.compare(0, blockName.size(), blockName) == 0) problem.replace(0, blockName.size(), "the link");
    return (refusal = problem).c_str();
  }
  // The filler past a greeting is the line end that closes it: a link that lost its last byte can still pass the
  // checksum.
  if (payload < CardNumber(block.bytes + 24)) return (refusal = "the link is cut off").c_str();
  if (payload > CardNumber(block.bytes + 24)) return (refusal = "the link carries more than its greeting").c_str();
  if (state == GreetingCardState::greeting)
    for (size_t i = 0; i < greetingCardSize; ++i) greetingCardBlock.bytes[i] = block.bytes[i];
  return "";
}

}  // extern "C"
