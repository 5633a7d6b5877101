// What the recorder is asked to do, read from its command line.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "scene/greeting_text.h"

struct CaptureOptions {
  long long frames;        // how many frames to record, at 60 a second
  std::string outputPath;  // the MP4 file
  long long pngFrame;      // the frame to save as a PNG picture; -1 for none
  std::string pngPath;     // where that picture goes
  CalendarDate date;       // the date the banner is chosen by
  uint32_t startTick;      // the tick the scene starts at, which seeds its random numbers
  bool frameRateOverlay;
  bool help;
  bool version;
  std::string greetingPath;  // the greeting file given; empty for the greeting built into the program
  GreetingText greeting;     // the lines recorded and the sender named in the file's title
  // A batch, when more than one greeting is given: one recording each, every one named after its greeting file
  // in `outputFolder` (NAME.mp4 for NAME.txt), with the other options alike. Empty for a single recording.
  std::vector<CaptureOptions> cards;
  std::string outputFolder;
};

// 1 with `options` filled (defaults for what is not given); 0 with `problem` telling what is wrong.
int ParseCaptureOptions(int argc, char** argv, CaptureOptions* options, std::string* problem);
void PrintCaptureHelp(FILE* out, const char* program);
void PrintCaptureVersion(FILE* out, const char* program);
