// A greeting handed to the web page's program (here a link's): taken as the program's own block only when it passes
// the check a card's block passes; anything else is refused with the reason, and the block stays as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/greeting_card_block.h"
#include "scene/greeting_card.h"

extern "C" const char* WebCardTakeGreeting(const unsigned char* bytes, int size, int fromLink);

namespace {

// What "Copy link" puts after "#greeting=", before base64: the sealed block from its version to the greeting's end.
std::vector<unsigned char> LinkOf(const std::string& text) {
  GreetingCardBlock block = EmptyGreetingCard();
  SealGreetingCard(text, &block);
  return std::vector<unsigned char>(block.bytes + greetingCardMarkerSize,
                                    block.bytes + greetingCardHeaderSize + text.size());
}

std::string Take(const std::vector<unsigned char>& link) {
  return WebCardTakeGreeting(link.data(), int(link.size()), 1);
}

std::string CarriedSender() {
  const GreetingText* carried = CarriedGreeting();
  return carried != nullptr ? carried->sender : "(none)";
}

}  // namespace

TEST(WebHandedGreeting, ADamagedOrRefusedLinkIsSaidWhyAndLeavesTheBlockAsItWas) {
  const std::string text = "from: The Link Family\nSNOW BY LINK\n";
  struct Case {
    const char* what;
    std::vector<unsigned char> link;
    std::string refusal;  // the start of it
  };
  std::vector<Case> cases = {
      {"nothing", {}, "the link is cut off"},
      {"less than the header", [&] { auto link = LinkOf(text); link.resize(15); return link; }(),
       "the link is cut off"},
      {"more than a block holds", std::vector<unsigned char>(16 + greetingCardCapacity + 1, 'A'),
       "the link holds more than a greeting can"},
      {"a letter changed", [&] { auto link = LinkOf(text); link[16 + 8] ^= 0x01; return link; }(),
       "the link's checksum does not match its contents"},
      {"its last byte lost", [&] { auto link = LinkOf(text); link.pop_back(); return link; }(),
       "the link is cut off"},
      {"its last letter lost", [&] { auto link = LinkOf(text); link.erase(link.end() - 2); return link; }(),
       "the link's checksum does not match its contents"},
      {"a byte added", [&] { auto link = LinkOf(text); link.push_back('A'); return link; }(),
       "the link carries more than its greeting"},
      {"another version", [&] { auto link = LinkOf(text); link[0] = greetingCardVersion + 1; return link; }(),
       "the link is of another version or size"},
      {"a line the font cannot draw", LinkOf("from: Us\nsnow~ by link\n"),
       "the link: line 2, column 5: the glyph font cannot draw '~'"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.what);
    const std::string said = Take(refused.link);
    EXPECT_EQ(said.substr(0, refused.refusal.size()), refused.refusal) << said;
    EXPECT_EQ(CarriedGreeting(), nullptr);
  }
}

TEST(WebHandedGreeting, ALinkThatPassesIsTheProgramsGreetingUntilAnotherPasses) {
  EXPECT_EQ(Take(LinkOf("from: The Link Family\nsnow by link\n")), "");
  EXPECT_EQ(CarriedSender(), "The Link Family");
  ASSERT_NE(CarriedGreeting(), nullptr);
  EXPECT_STREQ(CarriedGreeting()->lines[0], "           SNOW BY LINK            ");
  // A refused link and an empty one change nothing: the greeting taken stays.
  EXPECT_NE(Take(LinkOf("from: Us\nsnow~ by link\n")), "");
  EXPECT_EQ(Take(LinkOf("")), "");
  EXPECT_EQ(CarriedSender(), "The Link Family");
  EXPECT_EQ(Take(LinkOf("from: Others\nmore snow\n")), "");
  EXPECT_EQ(CarriedSender(), "Others");
}
