// What the card maker is asked to do, read from its command line.
#pragma once
#include <cstdio>
#include <string>

struct CardOptions {
  std::string greetingPath;  // the greeting file to put into the card
  std::string outputPath;    // the card; empty for the default beside the greeting file
  std::string fromPath;      // the program copied; empty for the wintergreet beside this tool or on the PATH
  std::string showPath;      // --show: the file whose greeting is printed
  bool web;                  // --web: copy the page that came with this tool
  bool help;
  bool version;
};

// 1 with `options` filled; 0 with `problem` telling what is wrong.
int ParseCardOptions(int argc, char** argv, CardOptions* options, std::string* problem);
void PrintCardHelp(FILE* out);
void PrintCardVersion(FILE* out);
