// Greeting files checked and laid out: the lines as the sequence draws them, or the exact reason for refusing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "scene/greeting_text.h"

namespace {

const std::string blank(35, ' ');
// Too long as well: the characters are checked first.
const std::string tooLongAndUndrawable = "THE LETTERS A TO Z (SMALL LETTERS ARE SHOWN AS CAPITALS)";
const std::string fontList =
    "it draws the letters A to Z (small letters are shown as capitals), the digits 0 to 9, the space, '.', ':' and "
    "'-'";

struct Accepted {
  const char* name;
  std::string file;
  std::vector<std::string> lines;  // as drawn: 35 places each
  std::string sender;
};

std::vector<std::string> LinesOf(const GreetingText& greeting) {
  std::vector<std::string> lines;
  for (int i = 0; i < greeting.lineCount; ++i) lines.emplace_back(greeting.lines[i]);
  return lines;
}

std::string Repeat(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

TEST(GreetingText, AcceptedFilesAreLaidOutAsTheSequenceDrawsThem) {
  const std::string fullLine = "0123456789 abcdefghijklmnopqrstu.:-";
  const Accepted cases[] = {
      {"lines in small letters, centred, with the last newline",
       "Merry Christmas\nTo Anna - Ben - little Sam\nSee you all in spring\n",
       {"          MERRY CHRISTMAS          ", "    TO ANNA - BEN - LITTLE SAM     ",
        "       SEE YOU ALL IN SPRING       "},
       ""},
      {"no newline at the end", "Only line", {"             ONLY LINE             "}, ""},
      {"byte order mark, Windows line ends and a name in any script",
       "\xEF\xBB\xBF" "from: Zo\xC3\xAB \xC3\x98" "deg\xC3\xA5rd \xE5\x8C\x97\r\nGod Jul\r\n",
       {"              GOD JUL              "},
       "Zo\xC3\xAB \xC3\x98" "deg\xC3\xA5rd \xE5\x8C\x97"},
      {"blank lines round the words dropped, blank lines between kept as pauses, ends trimmed",
       "\n \t\nfrom:Anna \n\n  \tHello\t \n\n \nWorld\n\n\n",
       {"               HELLO               ", blank, blank, "               WORLD               "},
       "Anna"},
      {"the key in capitals; a later 'from:' is a greeting line", "FROM: us\nHi\nfrom: us\n",
       {"                HI                 ", "             FROM: US              "}, "us"},
      {"a name that looks like a format is only text", "from: %s%n%x \"\\ 100%\nHi\n",
       {"                HI                 "}, "%s%n%x \"\\ 100%"},
      {"17 lines of all 35 places, every drawn character", Repeat(fullLine, 17),
       std::vector<std::string>(17, "0123456789 ABCDEFGHIJKLMNOPQRSTU.:-"), ""},
      {"a name of 40 characters", "from: " + std::string(38, 'x') + "\xC3\xA9\xC3\xA9" + "\nHi\n",
       {"                HI                 "}, std::string(38, 'x') + "\xC3\xA9\xC3\xA9"},
  };
  for (const Accepted& entry : cases) {
    SCOPED_TRACE(entry.name);
    GreetingText greeting;
    std::string problem;
    ASSERT_EQ(ReadGreetingText(entry.file, "greeting.txt", &greeting, &problem), 1) << problem;
    EXPECT_EQ(LinesOf(greeting), entry.lines);
    EXPECT_EQ(std::string(greeting.sender), entry.sender);
    for (int i = 0; i < greeting.lineCount; ++i)
      for (int c = greetingTextLength; c < greetingSlotLength; ++c) ASSERT_EQ(greeting.lines[i][c], '\0');
  }
}

TEST(GreetingText, RefusedFilesSayWhatIsWrongAndWhere) {
  const struct {
    std::string file;
    std::string problem;
  } cases[] = {
      {"", "greeting.txt: the file is empty; write 1 to 17 greeting lines of up to 35 characters, one a line"},
      {"\xEF\xBB\xBF \n\r\n\t\n",
       "greeting.txt: the file is empty; write 1 to 17 greeting lines of up to 35 characters, one a line"},
      {"Merry\nGod Jul \xE9t\n",  // Latin-1
       "greeting.txt: line 2, column 9: the file is not UTF-8 text (the byte 0xE9 there begins no UTF-8 "
       "character); save it as UTF-8"},
      {"Hi \xED\xA0\x80",  // a surrogate, which UTF-8 never holds
       "greeting.txt: line 1, column 4: the file is not UTF-8 text (the byte 0xED there begins no UTF-8 "
       "character); save it as UTF-8"},
      {"Hi \xC0\xAE",  // an overlong full stop
       "greeting.txt: line 1, column 4: the file is not UTF-8 text (the byte 0xC0 there begins no UTF-8 "
       "character); save it as UTF-8"},
      {"Hi\n" + std::string(36, 'A') + "\n",
       "greeting.txt: line 2: the line has 36 characters; a greeting line holds at most 35 (spaces at either end "
       "do not count)"},
      {tooLongAndUndrawable, "greeting.txt: line 1, column 20: the glyph font cannot draw '(' (U+0028); " + fontList},
      {"Merry Christmas!", "greeting.txt: line 1, column 16: the glyph font cannot draw '!' (U+0021); " + fontList},
      {"from: Oma\nFr\xC3\xB6hliche Weihnachten\n",
       "greeting.txt: line 2, column 3: the glyph font cannot draw '\xC3\xB6' (U+00F6); " + fontList},
      {"A\tB", "greeting.txt: line 1, column 2: the glyph font cannot draw a tab (U+0009); " + fontList},
      {"Merry\rChristmas\r",
       "greeting.txt: line 1: the lines end in a carriage return alone (U+000D), as classic Mac OS wrote them; save "
       "the file with Unix (LF) or Windows (CR LF) line ends"},
      {"Hi\n\rthere",
       "greeting.txt: line 2, column 1: the glyph font cannot draw the control character U+000D; " + fontList},
      {"Hi\n\xE2\x80\x8F" "there",  // a right-to-left mark
       "greeting.txt: line 2, column 1: the glyph font cannot draw the control character U+200F; " + fontList},
      {"from: Eve\xE2\x80\xAE" "evlis\nHi\n",  // the name would read backwards from here on
       "greeting.txt: line 1, column 10: the name after 'from:' holds the control character U+202E; a name is plain "
       "text"},
      {"from: Eve\xE2\x80\xA8" "Mallory\nHi\n",  // a line separator
       "greeting.txt: line 1, column 10: the name after 'from:' holds the control character U+2028; a name is plain "
       "text"},
      {"from: \xE2\x81\xA6" "Eve\nHi\n",  // a left-to-right isolate
       "greeting.txt: line 1, column 7: the name after 'from:' holds the control character U+2066; a name is plain "
       "text"},
      {std::string("Hi\0", 3),
       "greeting.txt: line 1, column 3: the glyph font cannot draw the control character U+0000; " + fontList},
      {"from: us\n" + Repeat("Hi", 18), "greeting.txt: 18 greeting lines (lines 2 to 19); a greeting holds at most 17"},
      {"from: " + std::string(41, 'x') + "\nHi\n",
       "greeting.txt: line 1: the name after 'from:' has 41 characters; the window title takes at most 40"},
      {"from: Eve\x1b[31m\nHi\n",
       "greeting.txt: line 1, column 10: the name after 'from:' holds the control character U+001B; a name is plain "
       "text"},
      {"from: A\xC2\x85" "B\nHi\n",  // a C1 control, the next-line character
       "greeting.txt: line 1, column 8: the name after 'from:' holds the control character U+0085; a name is plain "
       "text"},
      {"from:   \nHi\n",
       "greeting.txt: line 1: 'from:' names nobody; write the sender's name after it, or leave the line out"},
      {"\nfrom: Anna\n\n\n",
       "greeting.txt: line 2: no greeting lines follow 'from:'; write 1 to 17 lines under it"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.file);
    GreetingText greeting;
    std::string problem;
    EXPECT_EQ(ReadGreetingText(entry.file, "greeting.txt", &greeting, &problem), 0);
    EXPECT_EQ(problem, entry.problem);
  }
}

TEST(GreetingText, FilesAreReadWholeAndNamedInEveryMessage) {
  GreetingText greeting;
  std::string problem;
  const std::string good = WriteFile("good-greeting.txt", "from: Anna\nHello\n");
  ASSERT_EQ(ReadGreetingFile(good, &greeting, &problem), 1) << problem;
  EXPECT_EQ(std::string(greeting.lines[0]), "               HELLO               ");

  const std::string missing = testing::TempDir() + "no-such-greeting.txt";
  EXPECT_EQ(ReadGreetingFile(missing, &greeting, &problem), 0);
  EXPECT_EQ(problem, missing + ": cannot read the file: No such file or directory");

  // A folder, with the C library's own reason: glibc opens it and refuses to read it (EISDIR), Microsoft's C
  // library refuses to open it (EACCES).
  EXPECT_EQ(ReadGreetingFile(testing::TempDir(), &greeting, &problem), 0);
  const std::string folderProblem = testing::TempDir() + ": cannot read the file: ";
  EXPECT_TRUE(problem == folderProblem + std::strerror(EISDIR) || problem == folderProblem + std::strerror(EACCES))
      << problem;

  // Spaces make no lines, so only the size can refuse it, before anything else is looked at.
  const std::string large = WriteFile("large-greeting.txt", std::string(64 * 1024 + 1, ' '));
  EXPECT_EQ(ReadGreetingFile(large, &greeting, &problem), 0);
  EXPECT_EQ(problem, large + ": the file is larger than 64 KiB; a greeting is 17 lines of 35 characters at most");

  const std::string bad = WriteFile("bad-greeting.txt", "Hello, world\n");
  EXPECT_EQ(ReadGreetingFile(bad, &greeting, &problem), 0);
  EXPECT_EQ(problem, bad + ": line 1, column 6: the glyph font cannot draw ',' (U+002C); " + fontList);
}

TEST(GreetingText, FileNamesAreNamedInMessagesOnlyAsPrintableText) {
  GreetingText greeting;
  std::string problem;
  const std::string escaping = testing::TempDir() + "\x1b]0;owned\x07\xE2\x80\xAE" "txt.exe\xFF";
  EXPECT_EQ(ReadGreetingFile(escaping, &greeting, &problem), 0);
  // The reason is the system's own (no such file here; on Windows such a name is not even valid).
  const std::string shown = testing::TempDir() + "<U+001B>]0;owned<U+0007><U+202E>txt.exe<0xFF>";
  EXPECT_EQ(problem.rfind(shown + ": cannot read the file: ", 0), 0u) << problem;
  EXPECT_EQ(ReadGreetingText("Hi!", "\xC2\x9B" "31m\xE2\x80\x8E.txt", &greeting, &problem), 0);
  EXPECT_EQ(problem.rfind("<U+009B>31m<U+200E>.txt: line 1, column 3: ", 0), 0u) << problem;
  // What is only unusual passes as it is.
  EXPECT_EQ(PrintableText("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x84 <U+0041>.txt"),
            "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x84 <U+0041>.txt");
}

TEST(GreetingText, TitleNamesTheSenderAsTextOrNobody) {
  GreetingText greeting{};
  char title[greetingTitleLength];
  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", "Tovik");
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year from Tovik :.");

  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", "%s%n%p 100%");
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year from %s%n%p 100% :.");

  greeting.sender[0] = '\0';
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year :.");

  // The longest name the check lets through, in four-byte characters, fits whole.
  std::string longest;
  for (int i = 0; i < senderNameLength; ++i) longest += "\xF0\x9F\x8E\x84";
  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", longest.c_str());
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_EQ(std::string(title), ".: Merry Christmas and Happy New Year from " + longest + " :.");
}

// The check's idea of what the font draws is the glyph strip's: a character passes exactly when its cell has ink.
TEST(GreetingText, AcceptsExactlyTheCharactersWhoseCellsHaveInk) {
  std::ifstream file(std::string(WG_SOURCE_DIR) + "/resources/122-glyph-strip.bmp", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  DecodedBitmap strip{};
  ASSERT_EQ(DecodeBitmapFile(bytes.data(), bytes.size(), &strip), 1);
  ASSERT_EQ(strip.width, 2048);
  for (int code = 33; code <= 95; ++code) {
    const int cell = code - 32;
    bool ink = false;
    for (int y = 0; y < strip.height && !ink; ++y)
      for (int x = cell * 32; x < cell * 32 + 32 && !ink; ++x) {
        const unsigned char* p = strip.bits + size_t(y) * strip.stride + size_t(x) * (strip.bitsPerPixel / 8);
        ink = p[0] != 0 || p[1] != 0 || p[2] != 0;
      }
    GreetingText greeting;
    std::string problem;
    EXPECT_EQ(ReadGreetingText(std::string(1, char(code)), "greeting.txt", &greeting, &problem), ink ? 1 : 0)
        << "'" << char(code) << "': " << problem;
  }
}
