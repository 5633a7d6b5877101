// The 17 greeting lines: 35 characters each from the glyph strip's set, and the fixed texts as they read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/greeting.h"

namespace {

// The characters the glyph strip is checked for: space, full stop, capitals and digits; lower case
// and other punctuation fail.
bool HasGlyph(char c) { return c == ' ' || c == '.' || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

TEST(GreetingLines, EveryLineIsThirtyFiveDrawableCharactersInItsSlot) {
  // Counts the entries of the array itself, apart from greetingLineCount, which the loop below
  // uses.
  ASSERT_EQ(sizeof GreetingLines / sizeof GreetingLines[0], 17u);
  for (int line = 0; line < greetingLineCount; ++line) {
    SCOPED_TRACE(line);
    const char* text = GreetingLines[line];
    // Exactly 35 bytes before the terminator, so every line fills the same width.
    EXPECT_EQ(std::strlen(text), 35u);
    for (int i = 0; i < 35; ++i) EXPECT_TRUE(HasGlyph(text[i])) << "character " << i;
    // Every byte from the terminator to the end of the slot must be zero, not just the first one.
    for (int i = 35; i < greetingSlotLength; ++i) EXPECT_EQ(text[i], '\0');
  }
}

TEST(GreetingLines, FixedLinesReadAsWritten) {
  const std::string stops(35, '.');
  const struct {
    int line;
    std::string text;
  } fixed[] = {
      {0, "   I WISH YOU A MERRY CHRISTMAS    "},
      {1, "AND ALL THE BEST IN THE NEW YEAR..."},
      {2, "HAVE A PEACEFUL AND BLESSED HOLYDAY"},
      {3, "       GREETINGS GOES TO...        "},
      {10, "   AND TO ALL I HAVE FORGOTTEN...  "},
      {11, stops},
      {12, "       CODING BY TOVIK 2005        "},
      {13, stops},
      {14, std::string(14, '.') + "THE END" + std::string(14, '.')},
      {15, std::string(11, '.') + "TIME TO WRAP" + std::string(12, '.')},
      {16, stops},
  };
  // Each entry is compared as a std::string, so leading and trailing spaces must match exactly.
  for (const auto& entry : fixed) EXPECT_EQ(GreetingLines[entry.line], entry.text) << "line " << entry.line;
}

// Lines 4 to 9 greet fifteen people: 3, 2, 3, 2, 3, 2 names, each ending in a full stop, set apart by
// 3 to 6 spaces and padded to sit about in the middle (1 to 7 spaces before, 1 to 5 after).
TEST(GreetingLines, NamesAreLaidOutThreeTwoThreeTwoThreeTwo) {
  const int namesOnLine[] = {3, 2, 3, 2, 3, 2};
  for (int line = 4; line <= 9; ++line) {
    SCOPED_TRACE(line);
    const std::string text = GreetingLines[line];
    // 34 - last counts the trailing spaces; for example last = 31 leaves 3.
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    EXPECT_GE(first, 1u);
    EXPECT_LE(first, 7u);
    EXPECT_GE(34 - last, 1u);
    EXPECT_LE(34 - last, 5u);
    // The gap between leading and trailing padding, taken the larger minus the smaller so the
    // unsigned subtraction cannot wrap; at most 2.
    EXPECT_LE(first > 34 - last ? first - (34 - last) : (34 - last) - first, 2u) << "off centre";
    int names = 0;
    size_t at = first;
    // Each name runs from a non-space to the next full stop; the walk ends when that stop is the
    // line's last non-space character.
    while (at <= last) {
      const size_t stop = text.find('.', at);
      ASSERT_NE(stop, std::string::npos);
      ASSERT_LE(stop, last);
      EXPECT_NE(text[at], ' ');
      EXPECT_NE(text[stop - 1], ' ');
      ++names;
      if (stop == last) break;
      const size_t next = text.find_first_not_of(' ', stop + 1);
      // next - stop - 1 is the number of spaces after a name's stop; a stop at 10 and the next
      // name at 14 gives 3.
      EXPECT_GE(next - stop - 1, 3u);
      EXPECT_LE(next - stop - 1, 6u);
      at = next;
    }
    EXPECT_EQ(names, namesOnLine[line - 4]);
  }
}
