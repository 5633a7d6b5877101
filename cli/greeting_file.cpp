// A greeting file read from disk and checked.
#include "cli/greeting_file.h"

#include <cstring>

#include "cli/whole_file.h"

// Reads the whole file, capped at greetingFileLargest, and passes its bytes to ReadGreetingText
// for checking and layout. On any other outcome it leaves `greeting` at its default and makes
// `problem` start with the printable path: the refusal reason, the system's error text, or the
// size limit in KiB.
int ReadGreetingFile(const std::string& path, GreetingText* greeting, std::string* problem) {
  *greeting = GreetingText{};
  const std::string shownPath = PrintableText(path);
  WholeFile file;
  switch (ReadWholeFile(path, greetingFileLargest, &file)) {
    case wholeFileRead:
      return ReadGreetingText(file.bytes, path, greeting, problem);
    case wholeFileRefused:
      *problem = shownPath + ": cannot read the file: " + RefusedFileReason(file);
      return 0;
    case wholeFileUnreadable:
      *problem = shownPath + ": cannot read the file: " + std::strerror(file.error);
      return 0;
    case wholeFileTooLarge:
      break;
  }
  *problem = shownPath + ": the file is larger than " + std::to_string(greetingFileLargest / 1024) +
             " KiB; a greeting is " + std::to_string(greetingLineCount) + " lines of " +
             std::to_string(greetingTextLength) + " characters at most";
  return 0;
}
