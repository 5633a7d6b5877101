// What the card maker is asked to do, read from its command line.
#include "card/card_options.h"

#include <algorithm>
#include <string_view>

#include "cli/option_reader.h"
#include "resources/version.h"
#include "scene/drawable_characters.h"

// Starts from empty options, so nothing from an earlier call remains. It stops at the first
// problem. The loop only collects values; which combinations are allowed is checked once every
// argument has been read.
int ParseCardOptions(int argc, char** argv, CardOptions* options, std::string* problem) {
  *options = CardOptions{};
  OptionReader reader;
  StartOptions(&reader, argc, argv);
  // A file's name, never empty.
  auto takeFileName = [&]() {
    if (!TakeOptionValue(&reader, problem)) return false;
    if (!reader.value.empty()) return true;
    *problem = "option " + reader.name + " needs a file name";
    return false;
  };
  while (NextOption(&reader)) {
    // These are references into the reader, so after takeFileName, `value` already holds the value
    // that was just taken.
    const std::string& name = reader.name;
    const std::string& value = reader.value;
    if (name == "-h" || name == "--help") {
      if (!TakeNoValue(&reader, problem)) return 0;
      options->help = true;
    } else if (name == "--version") {
      if (!TakeNoValue(&reader, problem)) return 0;
      options->version = true;
    } else if (name == "-o" || name == "--output") {
      if (!takeFileName()) return 0;
      // A name ending in a slash or backslash names a folder, not a file.
      if (value.back() == '/' || value.back() == '\\') {
        *problem = "the card's name must name a file: '" + value + "'";
        return 0;
      }
      options->outputPath = value;
    } else if (name == "--from") {
      if (!takeFileName()) return 0;
      options->fromPath = value;
    } else if (name == "--web") {
      if (!TakeNoValue(&reader, problem)) return 0;
      options->web = true;
    } else if (name == "--show") {
      if (!takeFileName()) return 0;
      options->showPath = value;
    } else if (name.size() > 1 && name[0] == '-') {
      *problem = "unknown option " + name;
      return 0;
    } else if (options->greetingPath.empty() && !name.empty()) {
      options->greetingPath = name;
    } else {
      *problem = "unexpected argument '" + name + "': give one greeting file";
      return 0;
    }
  }
  // Help or version wins over every other argument, even when no greeting file is given, and the
  // combinations are not checked.
  if (options->help || options->version) return 1;
  if (!options->showPath.empty()) {
    if (!options->greetingPath.empty() || !options->outputPath.empty() || !options->fromPath.empty() ||
        options->web) {
      *problem = "--show only reads a file: give it alone";
      return 0;
    }
    return 1;
  }
  // The check for a missing greeting file comes after this one, so with neither given, the message
  // asks for the greeting file.
  if (options->web && !options->fromPath.empty()) {
    *problem = "--web and --from both name the demo to copy: give one";
    return 0;
  }
  if (options->greetingPath.empty()) {
    *problem = "give the greeting file to make a card of";
    return 0;
  }
  return 1;
}

namespace {

// The help's options are described from this column on, in lines no wider than this.
constexpr int kHelpTextColumn = 25;
constexpr int kHelpWidth = 94;

// An option's description, its words wrapped into the help's column: the lists of what a greeting may hold are made
// by the build, and grow without the help being laid out again.
void PrintHelpEntry(FILE* out, const char* name, std::string_view text) {
  std::string line = name;
  int width = int(line.size());
  bool lineHasWords = false;
  size_t at = 0;
  while (at < text.size()) {
    // When no space is left, find gives npos and the word runs to the end of the text. Two spaces
    // in a row yield an empty word, which still adds one space.
    const size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    // The width on screen: a character beyond ASCII takes more than one byte.
    int wordWidth = 0;
    // Counts only bytes that do not continue a UTF-8 sequence, so each character counts once: "é"
    // is two bytes and one column.
    for (const char byte : word) wordWidth += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    // A word moves to a new line only when the line already holds a word, so a word wider than the
    // room stays on its own line and overflows.
    if (lineHasWords && width + 1 + wordWidth > kHelpWidth) {
      std::fprintf(out, "%s\n", line.c_str());
      line.clear();
      width = 0;
      lineHasWords = false;
    }
    if (!lineHasWords) {
      // The first word starts at column 25: "  GREETING-FILE" is 15 wide and gets 10 spaces, and a
      // continuation line gets 25. A name 25 or more wide is still followed by at least one space.
      line.append(size_t(std::max(kHelpTextColumn - width, 1)), ' ');
      width = kHelpTextColumn;
    } else {
      line += ' ';
      ++width;
    }
    line += word;
    width += wordWidth;
    lineHasWords = true;
  }
  // The last line is always printed, so empty text still prints the name.
  std::fprintf(out, "%s\n", line.c_str());
}

}  // namespace

void PrintCardHelp(FILE* out) {
  std::fprintf(out,
               "Usage: wintergreet-card GREETING-FILE [-o CARD] [--from PROGRAM | --web]\n"
               "       wintergreet-card --show FILE\n"
               "Makes a card: a copy of the Wintergreet demo that shows your own greeting lines, with your name in\n"
               "its title. Send the card as it is; it needs nothing else to run.\n"
               "\n");
  // WG_DRAWN_MARKS is joined to the literals around it at compile time, so the help changes with
  // the build without any layout being edited.
  PrintHelpEntry(out, "  GREETING-FILE",
                 "a UTF-8 text file of 1 to 17 lines of up to 35 characters: letters of the Latin (with their "
                 "accents), Greek and Cyrillic alphabets, shown as capitals, the digits, the space and " WG_DRAWN_MARKS
                 "; a longer line is broken between words. Its first line optionally 'from: NAME', the sender named "
                 "in the window title");
  std::fprintf(out,
               "  -o, --output CARD      the card to write (default: beside the greeting file, under its name\n"
               "                         without the extension, and with the program's own: greeting.exe for\n"
               "                         wintergreet.exe, and never over a file of that name); replaced\n"
               "                         only once it is complete. A web card's name without an extension\n"
               "                         gets .html\n"
               "      --from PROGRAM     the demo to copy: wintergreet, wintergreet.exe or wintergreet.html,\n"
               "                         or a card, whose lines are replaced (default: the wintergreet beside\n"
               "                         this tool, or the one on the PATH); it is never changed\n"
               "      --web              make a web card, one page to open in any browser: a copy of the\n"
               "                         wintergreet.html beside this tool, or of the one installed with it\n"
               "      --show FILE        print the greeting a demo or a card carries, as a greeting file\n"
               "                         (a demo without a card of its own: the built-in greeting)\n"
               "  -h, --help             show this help\n"
               "      --version          show the version and the licence\n"
               "\n"
               "Exit status: 0 done, 1 the card could not be made, 2 bad options or greeting file.\n"
               "A card is not made from a file that is not a Wintergreet program, or when a file cannot be read\n"
               "or written; whatever the reason, nothing is written unless the whole card is.\n"
               "\n"
               "Wintergreet " WG_VERSION ", released under " WG_LICENCE ".\n");
}

void PrintCardVersion(FILE* out) {
  std::fprintf(out,
               "wintergreet-card (Wintergreet) " WG_VERSION "\n"
               WG_COPYRIGHT "\n"
               "Released under " WG_LICENCE ".\n"
               "There is no warranty, to the extent permitted by law.\n");
}
