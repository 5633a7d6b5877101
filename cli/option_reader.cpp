// A command line read one option at a time, as both tools read theirs.
#include "cli/option_reader.h"

// Keeps a cursor over argv that starts at 0, so the first NextOption skips the program's own name.
// Each later call works on the argument NextOption left there.
void StartOptions(OptionReader* reader, int argc, char** argv) {
  *reader = OptionReader{argc, argv, 0, {}, {}, false};
}

int NextOption(OptionReader* reader) {
  if (++reader->at >= reader->argc) return 0;
  reader->name = reader->argv[reader->at];
  reader->value.clear();
  reader->hasValue = false;
  const size_t equals = reader->name.find('=');
  // Only a "--" option is split, at its first '=': "--a=b=c" gives "--a" and "b=c", while "-o=x"
  // stays whole as a name.
  if (reader->name.rfind("--", 0) == 0 && equals != std::string::npos) {
    reader->value = reader->name.substr(equals + 1);
    reader->name.resize(equals);
    reader->hasValue = true;
  }
  return 1;
}

int TakeOptionValue(OptionReader* reader, std::string* problem) {
  if (reader->hasValue) return 1;
  if (reader->at + 1 >= reader->argc) {
    *problem = "option " + reader->name + " needs a value";
    return 0;
  }
  // Consumes the next argument, so the following NextOption steps past it.
  reader->value = reader->argv[++reader->at];
  return 1;
}

int TakeNoValue(const OptionReader* reader, std::string* problem) {
  if (!reader->hasValue) return 1;
  *problem = "option " + reader->name + " takes no value";
  return 0;
}
