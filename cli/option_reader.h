// A command line read one option at a time, as both tools read theirs: "--name=value", "--name value" or
// "-n value", and flags that take no value.
#pragma once
#include <string>

struct OptionReader {
  int argc;
  char** argv;
  int at;             // the argument read last
  std::string name;   // the option as given, without an attached value ("--output", "-o", or a plain argument)
  std::string value;  // its value, once taken
  bool hasValue;      // the value came attached, after '='
};

void StartOptions(OptionReader* reader, int argc, char** argv);
// Steps to the next argument. 1 with `name` filled; 0 when there is none left.
int NextOption(OptionReader* reader);
// The option's value: the attached one, or the argument that follows. 1 with `value` set; 0 with `problem`.
int TakeOptionValue(OptionReader* reader, std::string* problem);
// 1 for an option given without a value, as a flag must be; 0 with `problem`.
int TakeNoValue(const OptionReader* reader, std::string* problem);
