// The recorder's entry point: read the options, then record the demo into a video file with no display.
#include <cstdio>
#include <string>

#include "capture/capture_options.h"
#include "capture/capture_run.h"

int main(int argc, char** argv) {
  CaptureOptions options;
  std::string problem;
  if (!ParseCaptureOptions(argc, argv, &options, &problem)) {
    std::fprintf(stderr, "wintergreet-capture: %s\nTry 'wintergreet-capture --help'.\n", problem.c_str());
    return captureBadOptions;
  }
  if (options.help) {
    PrintCaptureHelp(stdout, "wintergreet-capture");
    return captureDone;
  }
  if (options.version) {
    PrintCaptureVersion(stdout, "wintergreet-capture");
    return captureDone;
  }
  return RunCapture(options);
}
