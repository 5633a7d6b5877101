// Greeting files checked and laid out: the lines as the sequence draws them, or the exact reason for refusing.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/greeting_file.h"
#include "platform/bitmap_decode.h"
#include "scene/capital_letters.h"
#include "scene/glyph_repertoire.h"
#include "scene/greeting_text.h"
#include "scene/utf8_text.h"
#include "tests/support/test_paths.h"

namespace {

// The expected form of a blank pause line: a full 35 places of spaces, like every drawn line.
const std::string blank(35, ' ');
// Every "cannot draw" message must end with this list of what the font draws.
const std::string fontList = drawnRepertoire;

// One file that must be accepted, with the lines and sender it must produce.
struct Accepted {
  const char* name;
  std::string file;
  std::vector<std::string> lines;  // as drawn: 35 places each
  std::string sender;
};

// Copies the first lineCount slots into strings, so whole layouts compare with EXPECT_EQ and print
// readably when they differ.
std::vector<std::string> LinesOf(const GreetingText& greeting) {
  std::vector<std::string> lines;
  for (int i = 0; i < greeting.lineCount; ++i) lines.emplace_back(greeting.lines[i]);
  return lines;
}

// Each copy is followed by its own newline, so Repeat("Hi", 18) makes a file of 18 lines.
std::string Repeat(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

// The temporary ofstream is destroyed at the end of the statement, which flushes and closes it
// before the path is returned and read back.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

// What people write, laid out as the sequence draws it: the name apart, blank lines and line ends, accents, Greek and
// Cyrillic letters, punctuation and a phone's quotes, shown in capitals by Unicode's case mapping (Turkish dotless i
// as I, Greek keeping its tonos, final sigma as sigma), letters typed as a base letter and a combining mark composed,
// and a line too long for the screen broken between words.
TEST(GreetingText, AcceptedFilesAreLaidOutAsTheSequenceDrawsThem) {
  // 10 digits, a space, 21 letters and ". : -" make exactly 35 characters. Seventeen copies
  // therefore fill both the line width and the line count.
  const std::string fullLine = "0123456789 abcdefghijklmnopqrstu.:-";
  // Centring puts the odd spare place on the right. "HI" leaves 33 spaces, split 16 before and 17
  // after. "TO ANNA - BEN - LITTLE SAM" has 26 characters, so its 9 spaces split 4 and 5.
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
      {"an exclamation mark", "Merry Christmas!", {"         MERRY CHRISTMAS!          "}, ""},
      {"a comma and an ampersand", "Happy New Year, Anna & Tom", {"    HAPPY NEW YEAR, ANNA & TOM     "}, ""},
      {"an apostrophe and a question mark", "We'll see you soon?", {"        WE'LL SEE YOU SOON?        "}, ""},
      {"digits and a slash", "Happy 2026/2027", {"          HAPPY 2026/2027          "}, ""},
      {"a phone's quotes and dashes, and guillemets",
       "We\u2019ll \u201Csoon\u201D \u2013 \u00ABbient\u00F4t\u00BB\u2026",
       {"    WE'LL \"SOON\" - \u00ABBIENT\u00D4T\u00BB...    "}, ""},
      {"French", "Joyeux Noël et bonne année", {"    JOYEUX NOËL ET BONNE ANNÉE     "}, ""},
      {"Spanish", "Feliz Navidad y próspero Año Nuevo", {"FELIZ NAVIDAD Y PRÓSPERO AÑO NUEVO "}, ""},
      {"Polish", "Wesołych Świąt", {"          WESOŁYCH ŚWIĄT           "}, ""},
      {"Czech", "Veselé Vánoce", {"           VESELÉ VÁNOCE           "}, ""},
      {"Swedish", "God jul och gott nytt år", {"     GOD JUL OCH GOTT NYTT ÅR      "}, ""},
      {"Turkish", "Mutlu yıllar", {"           MUTLU YILLAR            "}, ""},
      {"Greek", "Καλά Χριστούγεννα", {"         ΚΑΛΆ ΧΡΙΣΤΟΎΓΕΝΝΑ         "}, ""},
      {"Russian", "С Рождеством и Новым годом", {"    С РОЖДЕСТВОМ И НОВЫМ ГОДОМ     "}, ""},
      {"Romanian", "Crăciun fericit, Ștefan și Țara", {"  CRĂCIUN FERICIT, ȘTEFAN ȘI ȚARA  "}, ""},
      {"a line broken between words", "Frohe Weihnachten und ein gutes neues Jahr",
       {"  FROHE WEIHNACHTEN UND EIN GUTES  ", "            NEUES JAHR             "}, ""},
      {"German, with its sharp s", "Fröhliche Grüße, Straße", {"     FRÖHLICHE GRÜSSE, STRASSE     "}, ""},
      {"accents typed as combining marks", "Ne\u0301ne\u0301 y N\u0303o\u0303",
       {"             NÉNÉ Y ÑÕ             "}, ""},
      {"Greek with tonos and final sigma",
       "\u0395\u03CD\u03C4\u03C5\u03C7\u03B5\u03C2 \u0393\u03B9\u03BF\u03C1\u03C4\u03AD\u03C2",
       {"          ΕΎΤΥΧΕΣ ΓΙΟΡΤΈΣ          "}, ""},
      {"Ukrainian", "Щасливого Різдва, Ґанно; Їжак", {"   ЩАСЛИВОГО РІЗДВА, ҐАННО; ЇЖАК   "}, ""},
  };
  // Each case is traced by name, so a failing entry says which one it was.
  for (const Accepted& entry : cases) {
    SCOPED_TRACE(entry.name);
    GreetingText greeting;
    std::string problem;
    // ASSERT stops this entry if reading fails, so the layout checks never look at an unfilled
    // greeting. The problem text is printed with the failure.
    ASSERT_EQ(ReadGreetingText(entry.file, "greeting.txt", &greeting, &problem), 1) << problem;
    EXPECT_EQ(LinesOf(greeting), entry.lines);
    EXPECT_EQ(std::string(greeting.sender), entry.sender);
    // Every byte after a line's text, up to greetingSlotLength, must be zero. The slot is filled
    // with zeros, not merely terminated.
    for (int i = 0; i < greeting.lineCount; ++i)
      for (size_t c = std::strlen(greeting.lines[i]); c < size_t(greetingSlotLength); ++c)
        ASSERT_EQ(greeting.lines[i][c], '\0');
  }
}

// Every problem of a file at once, each with its line and column, in the order of the file.
TEST(GreetingText, EveryProblemOfAFileIsToldWithItsPlace) {
  GreetingText greeting;
  std::string problem;
  // Three faulty lines in one file must give three messages, in file order, joined by newlines.
  // "Merry Christmas " is 16 characters, so the character after it is column 17. A line that is
  // one unbroken word is reported by the length of the line.
  const std::string file =
      "from: Anna\nMerry Christmas \xF0\x9F\x8E\x84\nFeliz Navidad ~\n"
      "Supercalifragilisticexpialidocious-and-more\n";
  EXPECT_EQ(ReadGreetingText(file, "greeting.txt", &greeting, &problem), 0);
  EXPECT_EQ(problem,
            "greeting.txt: line 2, column 17: the glyph font cannot draw '\xF0\x9F\x8E\x84' (U+1F384); " + fontList +
                "\ngreeting.txt: line 3, column 15: the glyph font cannot draw '~' (U+007E); " + fontList +
                "\ngreeting.txt: line 4: the line has 43 characters; a greeting line holds at most 35 (spaces at "
                "either end do not count)");
  // After a refusal the greeting holds no lines.
  EXPECT_EQ(greeting.lineCount, 0);

  EXPECT_EQ(ReadGreetingText("\xE5\x9C\xA3\xE8\xAF\x9E\nHi \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\nA word too long: "
                             "Donaudampfschifffahrtsgesellschaftskapit\xC3\xA4n\n\xC3\xA9t\xC3\xA9 \xE9t\xE9",
                             "greeting.txt", &greeting, &problem),
            0);
  EXPECT_EQ(problem,
            "greeting.txt: line 1, column 1: the glyph font cannot draw '\xE5\x9C\xA3' (U+5723); " + fontList +
                "\ngreeting.txt: line 1, column 2: the glyph font cannot draw '\xE8\xAF\x9E' (U+8BDE); " + fontList +
                "\ngreeting.txt: line 2, column 4: the glyph font cannot draw '\xD7\xA9' (U+05E9); " + fontList +
                "\ngreeting.txt: line 2, column 5: the glyph font cannot draw '\xD7\x9C' (U+05DC); " + fontList +
                "\ngreeting.txt: line 2, column 6: the glyph font cannot draw '\xD7\x95' (U+05D5); " + fontList +
                "\ngreeting.txt: line 2, column 7: the glyph font cannot draw '\xD7\x9D' (U+05DD); " + fontList +
                "\ngreeting.txt: line 3, column 18: the word there has 42 characters; a greeting line holds at most "
                "35, and a longer line is broken only between words"
                "\ngreeting.txt: line 4, column 5: the file is not UTF-8 text (the byte 0xE9 there begins no UTF-8 "
                "character); save it as UTF-8"
                "\ngreeting.txt: line 4, column 7: the file is not UTF-8 text (the byte 0xE9 there begins no UTF-8 "
                "character); save it as UTF-8");

  // Lines broken between words count as the lines they make.
  EXPECT_EQ(ReadGreetingText(Repeat("Frohe Weihnachten und ein gutes neues Jahr", 9), "greeting.txt", &greeting,
                             &problem),
            0);
  // Each of the 9 source lines breaks into 2, making 18, one over the limit of 17. The message
  // names the source lines the count came from.
  EXPECT_EQ(problem, "greeting.txt: 18 greeting lines (with the long ones broken between words, from lines 1 to 9); "
                     "a greeting holds at most 17");
}

// Each file gets exactly one message. A lone carriage return inside a line counts as a control
// character, but lines ending only in one get the line-end message. A name made only of characters
// that show nothing counts as naming nobody. A file that is only a byte order mark and whitespace
// counts as empty.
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
      {"Merry Christmas \xF0\x9F\x8E\x84",
       "greeting.txt: line 1, column 17: the glyph font cannot draw '\xF0\x9F\x8E\x84' (U+1F384); " + fontList},
      {"from: Oma\nFr\xC3\xB6hliche Weihnachten \xE3\x81\x8A\n",  // a Japanese letter
       "greeting.txt: line 2, column 23: the glyph font cannot draw '\xE3\x81\x8A' (U+304A); " + fontList},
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
      // Names that show nothing: joiners, a word joiner, a byte order mark, a soft hyphen; Hangul fillers; tags
      // and a noncharacter.
      {"from: \xE2\x80\x8B\xE2\x80\x8D\xE2\x81\xA0\xEF\xBB\xBF\xC2\xAD\nHi\n",
       "greeting.txt: line 1: 'from:' names nobody; write the sender's name after it, or leave the line out"},
      {"from: \xE1\x85\x9F\xE1\x85\xA0\xE3\x85\xA4\xEF\xBE\xA0\nHi\n",
       "greeting.txt: line 1: 'from:' names nobody; write the sender's name after it, or leave the line out"},
      {"from: \xF3\xA0\x80\x81\xF3\xA0\x81\xBF\xEF\xBF\xBE\nHi\n",
       "greeting.txt: line 1: 'from:' names nobody; write the sender's name after it, or leave the line out"},
      {"\nfrom: Anna\n\n\n",
       "greeting.txt: line 2: no greeting lines follow 'from:'; write 1 to 17 lines under it"},
  };
  // The trace shows the file text itself, since these cases carry no names.
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.file);
    GreetingText greeting;
    std::string problem;
    // The refusal and its exact wording are both checked.
    EXPECT_EQ(ReadGreetingText(entry.file, "greeting.txt", &greeting, &problem), 0);
    EXPECT_EQ(problem, entry.problem);
  }
}

// ReadGreetingFile puts the path it was given at the start of every message, where
// ReadGreetingText uses the name passed to it.
TEST(GreetingText, FilesAreReadWholeAndNamedInEveryMessage) {
  GreetingText greeting;
  std::string problem;
  // A well-formed file read from disk gives the same centred layout that ReadGreetingText gives
  // for the same text.
  const std::string good = WriteFile("good-greeting.txt", "from: Anna\nHello\n");
  ASSERT_EQ(ReadGreetingFile(good, &greeting, &problem), 1) << problem;
  EXPECT_EQ(std::string(greeting.lines[0]), "               HELLO               ");

  // The path is built but never created, so the read must fail, and the system's reason follows
  // "cannot read the file:".
  const std::string missing = testing::TempDir() + "no-such-greeting.txt";
  EXPECT_EQ(ReadGreetingFile(missing, &greeting, &problem), 0);
  EXPECT_EQ(problem, missing + ": cannot read the file: No such file or directory");

  // A folder, and a pipe nobody writes to (which a reader would wait on for ever), are refused, never read.
  EXPECT_EQ(ReadGreetingFile(testing::TempDir(), &greeting, &problem), 0);
  EXPECT_EQ(problem, testing::TempDir() + ": cannot read the file: it is a folder, not a file");
#ifndef _WIN32
  const std::string pipe = testing::TempDir() + "pipe-greeting.txt";
  // A pipe left over from an earlier run would make mkfifo fail. It is removed first, and ASSERT
  // stops the test if the pipe still cannot be made. The pipe is removed again once the check is
  // done.
  std::remove(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadGreetingFile(pipe, &greeting, &problem), 0);
  EXPECT_EQ(problem, pipe + ": cannot read the file: it is a pipe, a device or a socket, not a file");
  std::remove(pipe.c_str());
#endif

  // Spaces make no lines, so only the size can refuse it, before anything else is looked at.
  const std::string large = WriteFile("large-greeting.txt", std::string(64 * 1024 + 1, ' '));
  EXPECT_EQ(ReadGreetingFile(large, &greeting, &problem), 0);
  EXPECT_EQ(problem, large + ": the file is larger than 64 KiB; a greeting is 17 lines of 35 characters at most");

  // A content problem in a file carries the same message ReadGreetingText gives, after the path.
  // '~' is the sixth character, so it is column 6.
  const std::string bad = WriteFile("bad-greeting.txt", "Hello~ world\n");
  EXPECT_EQ(ReadGreetingFile(bad, &greeting, &problem), 0);
  EXPECT_EQ(problem, bad + ": line 1, column 6: the glyph font cannot draw '~' (U+007E); " + fontList);
}

TEST(GreetingText, FileNamesAreNamedInMessagesOnlyAsPrintableText) {
  GreetingText greeting;
  std::string problem;
  // The path holds control characters, a direction mark and a byte that begins no UTF-8 character.
  // `shown` spells out how the message must write each of them.
  const std::string escaping = testing::TempDir() + "\x1b]0;owned\x07\xE2\x80\xAE" "txt.exe\xFF";
  EXPECT_EQ(ReadGreetingFile(escaping, &greeting, &problem), 0);
  // The reason is the system's own (no such file here; on Windows such a name is not even valid).
  const std::string shown = testing::TempDir() + "<U+001B>]0;owned<U+0007><U+202E>txt.exe<0xFF>";
  // rfind(prefix, 0) == 0 tests only the start of the message, because the system's reason after
  // it differs between platforms.
  EXPECT_EQ(problem.rfind(shown + ": cannot read the file: ", 0), 0u) << problem;
  // The name passed to ReadGreetingText goes through the same treatment, so its control characters
  // also appear as tags before the line and column.
  EXPECT_EQ(ReadGreetingText("Hi~", "\xC2\x9B" "31m\xE2\x80\x8E.txt", &greeting, &problem), 0);
  EXPECT_EQ(problem.rfind("<U+009B>31m<U+200E>.txt: line 1, column 3: ", 0), 0u) << problem;
  // What is only unusual passes as it is.
  EXPECT_EQ(PrintableText("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x84 <U+0041>.txt"),
            "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x84 <U+0041>.txt");
}

TEST(GreetingText, TitleNamesTheSenderAsTextOrNobody) {
  GreetingText greeting{};
  // The title buffer is sized by greetingTitleLength, the same bound the longest-name check at the
  // end relies on.
  char title[greetingTitleLength];
  // snprintf with "%s" copies the name as it stands, so the percent signs in the later name reach
  // the title unchanged.
  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", "Tovik");
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year from Tovik :.");

  // A sender full of format directives must come out literally in the title, so the title
  // formatting treats the sender as text.
  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", "%s%n%p 100%");
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year from %s%n%p 100% :.");

  // An empty sender drops "from" and the name entirely, not just the name.
  greeting.sender[0] = '\0';
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_STREQ(title, ".: Merry Christmas and Happy New Year :.");

  // The longest name the check lets through, in four-byte characters, fits whole.
  std::string longest;
  // senderNameLength characters of four bytes each is the longest name in bytes that the sender
  // check lets through. The whole title, with its fixed words, must still fit the buffer without
  // being cut.
  for (int i = 0; i < senderNameLength; ++i) longest += "\xF0\x9F\x8E\x84";
  std::snprintf(greeting.sender, sizeof greeting.sender, "%s", longest.c_str());
  FormatGreetingTitle(&greeting, title, sizeof title);
  EXPECT_EQ(std::string(title), ".: Merry Christmas and Happy New Year from " + longest + " :.");
}

// The check's idea of what the font draws is the strips': a character passes exactly when the cells the font
// draws it with have ink, in the stored strip or the second one.
TEST(GreetingText, AcceptsExactlyTheCharactersWhoseCellsHaveInk) {
  // Both strips are read from the source tree. Width 2048 means 64 cells of 32 pixels across each
  // row of cells.
  std::vector<unsigned char> files[2];
  DecodedBitmap strips[2]{};
  const char* names[2] = {"resources/122-glyph-strip.bmp", "resources/125-glyph-strip-extra.bmp"};
  for (int i = 0; i < 2; ++i) {
    std::ifstream file(SourcePath(names[i]), std::ios::binary);
    files[i].assign(std::istreambuf_iterator<char>(file), {});
    ASSERT_EQ(DecodeBitmapFile(files[i].data(), files[i].size(), &strips[i]), 1) << names[i];
    ASSERT_EQ(strips[i].width, 2048);
  }
  // A place with strip -1 has no glyph, so it has no ink. Cell n lies at column (n % 64) * 32, in
  // the n / 64-th band of 32 rows counted from the top. For a strip 64 high, cell 70 spans x 192
  // to 223, and its band starts at stored row 64 - 32 - 32 = 0.
  auto hasInk = [&](GlyphPlace place) {
    if (place.strip < 0) return false;
    const DecodedBitmap& strip = strips[place.strip];
    const int top = strip.height - 32 - place.cell / 64 * 32;  // rows are stored bottom first; cells from the top
    for (int y = top; y < top + 32; ++y)
      for (int x = place.cell % 64 * 32; x < place.cell % 64 * 32 + 32; ++x) {
        // The offset is the row times the stride plus x times the bytes per pixel. Any nonzero
        // value in the first three bytes counts as ink.
        const unsigned char* p = strip.bits + size_t(y) * strip.stride + size_t(x) * (strip.bitsPerPixel / 8);
        if (p[0] != 0 || p[1] != 0 || p[2] != 0) return true;
      }
    return false;
  };
  auto utf8 = [](char32_t code) {
    std::string text;
    AppendUtf8(code, &text);
    return text;
  };
  // Every code point in these ranges, plus a few single ones, is tried as a one-character file.
  // This checks both that inked characters are accepted and that accepted ones show only inked
  // cells.
  std::vector<char32_t> codes;
  for (char32_t code = 0x21; code <= 0x7E; ++code) codes.push_back(code);
  for (char32_t code = 0xA1; code <= 0x24F; ++code) codes.push_back(code);
  for (char32_t code = 0x370; code <= 0x52F; ++code) codes.push_back(code);
  for (char32_t code = 0x2000; code <= 0x206F; ++code) codes.push_back(code);
  for (char32_t code : {0x05D0, 0x0627, 0x1E9E, 0x304A, 0x4E2D, 0xAC00, 0x1F384}) codes.push_back(code);
  int accepted = 0;
  for (char32_t code : codes) {
    GreetingText greeting;
    std::string problem;
    const int result = ReadGreetingText(utf8(code), "greeting.txt", &greeting, &problem);
    SCOPED_TRACE(utf8(code));
    // A capital, digit or mark whose own cell has ink is taken.
    if (hasInk(FindGlyph(code))) {
      EXPECT_EQ(result, 1) << problem;
    }
    // Refused characters have no line to inspect.
    if (result != 1) continue;
    ++accepted;
    // What is taken is shown only with cells that have ink.
    const std::string_view line = greeting.lines[0];
    char32_t c = 0;
    for (size_t at = 0; at < line.size();) {
      ASSERT_TRUE(ReadUtf8Character(line, &at, &c)) << "not UTF-8 at byte " << at;
      if (c != U' ') {
        EXPECT_TRUE(hasInk(FindGlyph(c))) << "U+" << std::hex << unsigned(c);
      }
    }
  }
  // A floor on the number accepted, so a strip that failed to load, or a check that refuses
  // everything, cannot pass without testing anything.
  EXPECT_GT(accepted, 400);  // the capitals and small letters of three alphabets, the digits and punctuation
}

// The help, the manual pages and the refusal list the marks one by one: each one listed has a glyph, and every mark
// with a glyph is listed.
TEST(GreetingText, TheMarksListedAreTheMarksTheFontDraws) {
  // WG_DRAWN_MARKS is a UTF-8 string with the marks separated by spaces. Each mark must have a
  // glyph, meaning FindGlyph must not return strip -1.
  const std::string_view listed = WG_DRAWN_MARKS;
  std::u32string marks;
  char32_t code = 0;
  for (size_t at = 0; at < listed.size();) {
    ASSERT_TRUE(ReadUtf8Character(listed, &at, &code));
    if (code == U' ') continue;
    marks += code;
    EXPECT_NE(FindGlyph(code).strip, -1) << "U+" << std::hex << unsigned(code);
  }
  // The candidate marks are the ASCII range from 0x21 to 0x7E without digits and letters, plus
  // further ranges and single code points. Any of these that has a glyph must appear in the list,
  // so the list and the font agree in both directions within these candidates.
  std::vector<char32_t> punctuation;
  for (char32_t mark = 0x21; mark <= 0x7E; ++mark)
    if (!(mark >= U'0' && mark <= U'9') && !(mark >= U'A' && mark <= U'Z') && !(mark >= U'a' && mark <= U'z'))
      punctuation.push_back(mark);
  for (char32_t mark = 0xA1; mark <= 0xBF; ++mark) punctuation.push_back(mark);
  for (char32_t mark = 0x2010; mark <= 0x205E; ++mark) punctuation.push_back(mark);
  for (char32_t mark : {0xD7, 0xF7, 0x37E, 0x387, 0x55C, 0x55D, 0x55E}) punctuation.push_back(mark);
  for (char32_t mark : punctuation) {
    if (FindGlyph(mark).strip == -1) continue;
    EXPECT_NE(marks.find(mark), std::u32string::npos) << "U+" << std::hex << unsigned(mark) << " is drawn, not listed";
  }
}

// The README is written by hand, not made by the build: it must list the same marks.
TEST(GreetingText, TheReadmeListsTheMarksTheFontDraws) {
  // The README is read whole. ASSERT_FALSE on empty stops the test if the file is missing, instead
  // of reporting the marks as mismatched.
  std::ifstream readme(SourcePath("README.md"), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(text.empty());
  // Literal concatenation builds the exact phrase when the test is compiled. The README must
  // therefore hold the list verbatim, between "the space and `" and the closing backtick.
  EXPECT_NE(text.find("the space and `" WG_DRAWN_MARKS "`"), std::string::npos)
      << "the README's rules for the greeting file list other marks than scene/drawable_characters.txt";
}
