// The greeting card block: a greeting sealed into it reads back as the same greeting, an empty one shows the
// built-in greeting, and any damage is caught rather than shown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/glyph_repertoire.h"
#include "scene/greeting_card.h"

namespace {

GreetingText Read(const std::string& file) {
  GreetingText greeting;
  std::string problem;
  EXPECT_EQ(ReadGreetingText(file, "greeting.txt", &greeting, &problem), 1) << problem;
  return greeting;
}

bool Same(const GreetingText& a, const GreetingText& b) {
  return a.lineCount == b.lineCount && std::memcmp(a.lines, b.lines, sizeof a.lines) == 0 &&
         std::strcmp(a.sender, b.sender) == 0;
}

GreetingCardBlock Sealed(const std::string& text) {
  GreetingCardBlock block = EmptyGreetingCard();
  SealGreetingCard(text, &block);
  return block;
}

}  // namespace

TEST(GreetingCard, AGreetingSealedReadsBackAsTheSameGreeting) {
  const std::string files[] = {
      "Merry Christmas\n",
      "\xEF\xBB\xBF\r\nfrom:  Zo\xC3\xAB \xE5\x8C\x97\r\n\r\n  hello \t\r\n\r\n\r\nworld\r\n\r\n",  // pauses kept
      "from: us\nFROM: them\nfrom: all\n",  // greeting lines that look like the sender's line
      "\xC2\xA0\nfrom: X\nHI\n",  // a no-break space is blank: the sender's line follows
      [] {
        std::string full = "from: " + std::string(20, 'x');
        for (int i = 0; i < 20; ++i) full += "\xF0\x9F\x8E\x84";  // 40 characters, 100 bytes
        for (int i = 0; i < greetingLineCount; ++i) full += "\n" + std::string(greetingTextLength, 'W');
        return full;
      }(),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const GreetingText original = Read(file);
    std::string problem;
    const std::string text = GreetingCardText(original);
    ASSERT_LE(text.size(), greetingCardCapacity);
    GreetingText carried;
    ASSERT_EQ(OpenGreetingCard(Sealed(text), &carried, &problem), GreetingCardState::greeting) << problem;
    EXPECT_TRUE(Same(carried, original));
    EXPECT_EQ(GreetingCardText(carried), text);
  }
}

TEST(GreetingCard, TheBuildsBlockIsMarkedAndCarriesNoGreeting) {
  const GreetingCardBlock block = EmptyGreetingCard();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.bytes), greetingCardMarkerSize), "\x7FWintergreetCard");
  GreetingText greeting;
  std::string problem;
  EXPECT_EQ(OpenGreetingCard(block, &greeting, &problem), GreetingCardState::empty) << problem;
  // No long run of zeros for an optimiser to cut out of the file.
  size_t run = 0, longest = 0;
  for (unsigned char byte : block.bytes) longest = std::max(longest, run = byte == 0 ? run + 1 : 0);
  EXPECT_LE(longest, 6u);
}

TEST(GreetingCard, ADamagedBlockIsCaughtAndSaysWhy) {
  const std::string text = GreetingCardText(Read("from: Anna\nHello\nWorld\n"));
  const struct {
    const char* name;
    size_t at;
    unsigned char value;
    std::string problem;
  } cases[] = {
      {"a letter of the payload changed", greetingCardHeaderSize + 8, 'X',
       "the greeting block's checksum does not match its contents"},
      {"the checksum changed", 28, 0x00, "the greeting block's checksum does not match its contents"},
      {"the length grown by one", 24, (unsigned char)(text.size() + 1),
       "the greeting block's checksum does not match its contents"},
      {"a length past the capacity", 25, 0x7F, "the greeting block says it holds more than it can"},
      {"the first version", 16, 1, "the greeting block is of another version or size"},
      {"the first version's capacity", 21, 0x04, "the greeting block is of another version or size"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    GreetingCardBlock block = Sealed(text);
    block.bytes[entry.at] = entry.value;
    GreetingText greeting;
    std::string problem;
    EXPECT_EQ(OpenGreetingCard(block, &greeting, &problem), GreetingCardState::damaged);
    EXPECT_EQ(problem, entry.problem);
  }
}

TEST(GreetingCard, AWholeBlockWithAGreetingTheCheckRefusesIsDamaged) {
  // Sealed by hand, as only a tool that skipped the check could: the program checks what it shows.
  GreetingText greeting;
  std::string problem;
  EXPECT_EQ(OpenGreetingCard(Sealed("Merry Christmas~\n"), &greeting, &problem), GreetingCardState::damaged);
  EXPECT_EQ(problem, std::string("the greeting block: line 1, column 16: the glyph font cannot draw '~' (U+007E); ") +
                         drawnRepertoire);
}
