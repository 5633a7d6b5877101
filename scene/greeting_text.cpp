// The greeting file checked and laid out: the one check that both the build and the recorder run.
#include "scene/greeting_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "scene/capital_letters.h"
#include "scene/glyph_repertoire.h"
#include "scene/utf8_text.h"

namespace {

constexpr size_t largestFile = greetingFileLargest;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view senderKey = "from:";
constexpr const char* titleWithSender = ".: Merry Christmas and Happy New Year from %s :.";
constexpr const char* titleWithoutSender = ".: Merry Christmas and Happy New Year :.";

struct Character {
  char32_t code;
  int column;  // counted in characters from 1
};

// One thing wrong with a file, and the line it is on (INT_MAX for the whole file), by which they are told in order.
struct Problem {
  int line;
  std::string text;
};

void Tell(std::vector<Problem>* problems, int line, std::string text) {
  problems->push_back(Problem{line, std::move(text)});
}

struct SourceLine {
  int number;                        // counted from 1, as an editor shows it
  std::vector<Character> characters;  // without the spaces and tabs at either end
};

// Besides C0, DEL and C1: the marks, embeddings, overrides and isolates that turn the direction of the text
// around them, and the line and paragraph separators that break it. Shown raw in a message, a window title or
// a video's title, any of them can make the text read as something it is not.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// A character named for a message; a control character only by its number, so it never acts on a terminal.
std::string Name(char32_t code) {
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", unsigned(code));
  if (code == '\t') return std::string("a tab (") + number + ")";
  if (IsControl(code)) return std::string("the control character ") + number;
  std::string name = "'";
  AppendUtf8(code, &name);
  return name + "' (" + number + ")";
}

std::string Where(std::string_view fileName, int line, int column) {
  return std::string(fileName) + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

std::string Where(std::string_view fileName, int line) {
  return std::string(fileName) + ": line " + std::to_string(line) + ": ";
}

// A file whose lines end in a carriage return alone, as classic Mac OS wrote them, is one long line to us.
bool EndsLinesWithCarriageReturns(std::string_view text) {
  const size_t carriageReturn = text.find('\r');
  return carriageReturn != std::string_view::npos && text.find('\n') == std::string_view::npos &&
         carriageReturn + 1 < text.size();
}

// Every line decoded and trimmed; each byte that begins no UTF-8 character is reported and counts as one column.
void SplitLines(std::string_view text, std::string_view fileName, std::vector<SourceLine>* lines,
                std::vector<Problem>* problems) {
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(at, end - at);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);  // written on Windows
    SourceLine line{int(lines->size()) + 1, {}};
    int column = 0;
    for (size_t i = 0; i < raw.size();) {
      char32_t code = 0;
      const size_t start = i;
      ++column;
      if (!ReadUtf8Character(raw, &i, &code)) {
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", unsigned((unsigned char)raw[start]));
        Tell(problems, line.number,
             Where(fileName, line.number, column) + "the file is not UTF-8 text (the byte " + byte +
                 " there begins no UTF-8 character); save it as UTF-8");
        // The bytes that would have continued it go with it: one problem for each broken character.
        for (i = start + 1; i < raw.size() && ((unsigned char)raw[i] & 0xC0u) == 0x80u;) ++i;
        continue;
      }
      line.characters.push_back(Character{code, column});
    }
    auto isBlank = [](const Character& c) { return c.code == ' ' || c.code == '\t'; };
    while (!line.characters.empty() && isBlank(line.characters.back())) line.characters.pop_back();
    size_t leading = 0;
    while (leading < line.characters.size() && isBlank(line.characters[leading])) ++leading;
    line.characters.erase(line.characters.begin(), line.characters.begin() + long(leading));
    lines->push_back(std::move(line));
    if (end == text.size()) break;
    at = end + 1;
  }
}

bool IsSenderLine(const SourceLine& line) {
  if (line.characters.size() < senderKey.size()) return false;
  for (size_t i = 0; i < senderKey.size(); ++i) {
    char32_t code = line.characters[i].code;
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code != char32_t(senderKey[i])) return false;
  }
  return true;
}

void ReadSender(const SourceLine& line, std::string_view fileName, GreetingText* greeting,
                std::vector<Problem>* problems) {
  size_t first = senderKey.size();
  while (first < line.characters.size() && (line.characters[first].code == ' ' || line.characters[first].code == '\t'))
    ++first;
  const size_t length = line.characters.size() - first;
  if (length == 0) {
    Tell(problems, line.number,
         Where(fileName, line.number) + "'from:' names nobody; write the sender's name after it, or leave the "
                                        "line out");
    return;
  }
  std::string name;
  for (size_t i = first; i < line.characters.size(); ++i) {
    const Character& c = line.characters[i];
    if (IsControl(c.code)) {
      Tell(problems, line.number,
           Where(fileName, line.number, c.column) + "the name after 'from:' holds " + Name(c.code) +
               "; a name is plain text");
      return;
    }
    AppendUtf8(c.code, &name);
  }
  if (length > size_t(senderNameLength)) {
    Tell(problems, line.number,
         Where(fileName, line.number) + "the name after 'from:' has " + std::to_string(length) +
             " characters; the window title takes at most " + std::to_string(senderNameLength));
    return;
  }
  std::memcpy(greeting->sender, name.data(), name.size());
  greeting->sender[name.size()] = '\0';
}

struct Shown {
  char32_t code;
  int column;  // of the character typed
};

// A line's characters, `shown[from, to)`, centred in 35 places as the stored lines are (an odd space goes to the
// right), as UTF-8.
std::string CentredLine(const std::vector<Shown>& shown, size_t from, size_t to) {
  const size_t spare = size_t(greetingTextLength) - (to - from);
  std::string text(spare / 2, ' ');
  for (size_t i = from; i < to; ++i) AppendUtf8(shown[i].code, &text);
  return text.append(spare - spare / 2, ' ');
}

// One line as the font draws it: small letters as capitals, a combining mark composed with the letter before it,
// and a line too long for the screen broken between words into as many as it takes. Every character the font
// cannot draw is reported, and then a word too long for a line.
void LayOutLine(const SourceLine& line, std::string_view fileName, std::vector<std::string>* screenLines,
                std::vector<Problem>* problems) {
  std::vector<Shown> shown;
  const size_t problemsBefore = problems->size();
  int previousColumn = 0;
  for (const Character& c : line.characters) {
    const bool followsLetter = !shown.empty() && shown.back().column == previousColumn;
    previousColumn = c.column;
    if (IsCombiningMark(c.code) && followsLetter) {
      const char32_t composed = ComposeWithMark(shown.back().code, c.code);
      if (composed != 0) {
        shown.back().code = composed;
        previousColumn = shown.back().column;  // a second mark belongs to the same letter
        continue;
      }
    }
    const Capitals capitals = CapitalsOf(c.code);
    bool drawn = !IsControl(c.code);
    for (int i = 0; i < capitals.count; ++i) drawn = drawn && FindGlyph(capitals.codes[i]).strip >= 0;
    if (!drawn) {
      Tell(problems, line.number,
           Where(fileName, line.number, c.column) + "the glyph font cannot draw " + Name(c.code) + "; " +
               drawnRepertoire);
      continue;
    }
    for (int i = 0; i < capitals.count; ++i) shown.push_back(Shown{capitals.codes[i], c.column});
  }
  const size_t width = size_t(greetingTextLength);
  std::vector<std::string> pieces;
  size_t from = 0;
  while (shown.size() - from > width) {
    size_t end = from + width;  // the piece ends before the last space that leaves it at most 35 long
    while (end > from && shown[end].code != U' ') --end;
    if (end == from) {
      size_t wordEnd = from;
      while (wordEnd < shown.size() && shown[wordEnd].code != U' ') ++wordEnd;
      if (from == 0 && wordEnd == shown.size()) {
        Tell(problems, line.number,
             Where(fileName, line.number) + "the line has " + std::to_string(shown.size()) +
                 " characters; a greeting line holds at most " + std::to_string(greetingTextLength) +
                 " (spaces at either end do not count)");
      } else {
        Tell(problems, line.number,
             Where(fileName, line.number, shown[from].column) + "the word there has " + std::to_string(wordEnd - from) +
                 " characters; a greeting line holds at most " + std::to_string(greetingTextLength) +
                 ", and a longer line is broken only between words");
      }
      break;
    }
    size_t last = end;
    while (last > from && shown[last - 1].code == U' ') --last;
    pieces.push_back(CentredLine(shown, from, last));
    from = end;
    while (from < shown.size() && shown[from].code == U' ') ++from;
  }
  if (problems->size() != problemsBefore) return;
  pieces.push_back(CentredLine(shown, from, shown.size()));
  screenLines->insert(screenLines->end(), pieces.begin(), pieces.end());
}

// The problems in the order of the file's lines, as found within each line; those of the whole file last.
std::string JoinedProblems(std::vector<Problem> problems) {
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return a.line < b.line; });
  std::string joined;
  for (const Problem& problem : problems) joined += (joined.empty() ? "" : "\n") + problem.text;
  return joined;
}

}  // namespace

int ReadGreetingText(std::string_view text, std::string_view givenName, GreetingText* greeting, std::string* problem) {
  *greeting = GreetingText{};
  const std::string printableName = PrintableText(givenName);  // a file's name may hold anything
  const std::string_view fileName = printableName;
  if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(byteOrderMark.size());
  if (EndsLinesWithCarriageReturns(text)) {
    *problem = Where(fileName, 1) + "the lines end in a carriage return alone (U+000D), as classic Mac OS wrote "
               "them; save the file with Unix (LF) or Windows (CR LF) line ends";
    return 0;
  }
  // Every problem is told at once, each where it is, so that the whole file can be put right in one go.
  std::vector<Problem> problems;
  std::vector<SourceLine> lines;
  SplitLines(text, fileName, &lines, &problems);

  // Blank lines before the first words and after the last are the editor's; blank lines between are pauses.
  auto isBlank = [](const SourceLine& line) { return line.characters.empty(); };
  size_t first = 0, end = lines.size();
  while (first < end && isBlank(lines[first])) ++first;
  while (end > first && isBlank(lines[end - 1])) --end;
  if (first == end && problems.empty()) {
    *problem = std::string(fileName) + ": the file is empty; write 1 to " + std::to_string(greetingLineCount) +
               " greeting lines of up to " + std::to_string(greetingTextLength) + " characters, one a line";
    return 0;
  }
  if (first < end && IsSenderLine(lines[first])) {
    ReadSender(lines[first], fileName, greeting, &problems);
    const int senderLine = lines[first].number;
    ++first;
    while (first < end && isBlank(lines[first])) ++first;
    if (first == end && problems.empty()) {
      *problem = Where(fileName, senderLine) + "no greeting lines follow 'from:'; write 1 to " +
                 std::to_string(greetingLineCount) + " lines under it";
      return 0;
    }
  }
  std::vector<std::string> screenLines;
  for (size_t i = first; i < end; ++i) LayOutLine(lines[i], fileName, &screenLines, &problems);
  const size_t count = screenLines.size();
  if (count > size_t(greetingLineCount)) {
    const bool broken = count != end - first;
    problems.push_back(
        Problem{INT_MAX, std::string(fileName) + ": " + std::to_string(count) + " greeting lines (" +
                             (broken ? "with the long ones broken between words, from lines " : "lines ") +
                             std::to_string(lines[first].number) + " to " + std::to_string(lines[end - 1].number) +
                             "); a greeting holds at most " + std::to_string(greetingLineCount)});
  }
  if (!problems.empty()) {
    *greeting = GreetingText{};
    *problem = JoinedProblems(std::move(problems));
    return 0;
  }
  for (size_t i = 0; i < count; ++i) {
    std::memset(greeting->lines[i], 0, greetingSlotLength);
    std::memcpy(greeting->lines[i], screenLines[i].data(), screenLines[i].size());  // 35 characters of 4 bytes at most
  }
  greeting->lineCount = int(count);
  return 1;
}

int ReadGreetingFile(const std::string& path, GreetingText* greeting, std::string* problem) {
  const std::string shownPath = PrintableText(path);
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    *problem = shownPath + ": cannot read the file: " + std::strerror(errno);
    return 0;
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while (text.size() <= largestFile && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const int readError = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (readError != 0) {
    *problem = shownPath + ": cannot read the file: " + std::strerror(readError);
    return 0;
  }
  if (text.size() > largestFile) {
    *problem = shownPath + ": the file is larger than " + std::to_string(largestFile / 1024) + " KiB; a greeting is " +
               std::to_string(greetingLineCount) + " lines of " + std::to_string(greetingTextLength) +
               " characters at most";
    return 0;
  }
  return ReadGreetingText(text, path, greeting, problem);
}

std::string PrintableText(std::string_view text) {
  std::string printable;
  char number[16];
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    char32_t code = 0;
    if (!ReadUtf8Character(text, &at, &code)) {
      std::snprintf(number, sizeof number, "<0x%02X>", unsigned((unsigned char)text[start]));
      printable += number;
      at = start + 1;
    } else if (IsControl(code)) {
      std::snprintf(number, sizeof number, "<U+%04X>", unsigned(code));
      printable += number;
    } else {
      printable.append(text.substr(start, at - start));
    }
  }
  return printable;
}

std::string PrintableLines(std::string_view text, std::string_view prefix) {
  std::string lines;
  for (size_t at = 0;;) {
    const size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
    lines += std::string(prefix) + PrintableText(line) + "\n";
    if (end == std::string_view::npos) return lines;
    at = end + 1;
  }
}

void FormatGreetingTitle(const GreetingText* greeting, char* title, size_t size) {
  // The name is only ever an argument: whatever it holds, it is copied, never read as a format.
  if (greeting->sender[0] == '\0')
    std::snprintf(title, size, "%s", titleWithoutSender);
  else
    std::snprintf(title, size, titleWithSender, greeting->sender);
}
