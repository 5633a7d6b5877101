// The greeting's words: its lines as the glyph font draws them and the sender's name, read from a greeting file.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int greetingLineCount = 17;  // the most lines a greeting holds; the stored greeting has them all
inline constexpr int greetingTextLength = 35;  // the characters of a line
inline constexpr int greetingSlotLength = 4 * greetingTextLength + 1;  // a line's characters as UTF-8, then NULs
inline constexpr int senderNameLength = 40;                    // characters of the name in the window title
inline constexpr int senderSlotLength = senderNameLength * 4 + 1;  // as UTF-8, with its NUL
inline constexpr int greetingTitleLength = 256;                // the window title built around the name, with NUL
// The largest greeting text taken, in bytes: far beyond 17 lines; keeps a device or a wrong file from being read,
// and a paste into the web page's card maker from being checked for ever.
inline constexpr size_t greetingFileLargest = 64 * 1024;

struct GreetingText {
  int lineCount;                                      // 1 to 17
  char lines[greetingLineCount][greetingSlotLength];  // 35 characters the glyph font draws, as UTF-8
  char sender[senderSlotLength];                      // UTF-8 without control characters; empty for nobody
};

// The greeting this executable carries: the stored one, or the file given to the build.
const GreetingText* BuiltInGreeting();

// Checks a greeting file's text and lays it out as the sequence draws it. 1 with `greeting` filled; 0 with
// `problem` saying what is wrong and where, each message starting with `fileName`.
int ReadGreetingText(std::string_view text, std::string_view fileName, GreetingText* greeting, std::string* problem);

// Text from outside (a file's name, an argument) made fit for a message: control characters, the controls of
// writing direction, line separators and bytes that are not UTF-8 are named by number, as in "<U+001B>".
std::string PrintableText(std::string_view text);
// Messages for a terminal, one a line: each line of `text` (the check says each problem on a line of its own)
// made printable and put after `prefix`, each ending in a newline.
std::string PrintableLines(std::string_view text, std::string_view prefix);

// ".: Merry Christmas and Happy New Year from NAME :." (without "from NAME" when nobody is named), cut to fit.
void FormatGreetingTitle(const GreetingText* greeting, char* title, size_t size);
