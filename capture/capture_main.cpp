// The recorder's entry point: read the options, then record the demo into a video file with no display.
#include <cstdio>
#include <string>

#include "capture/capture_options.h"
#include "capture/capture_run.h"
#include "cli/standard_output.h"
#include "platform/system.h"
#include "scene/greeting_text.h"

int main(int argc, char** argv) {
  // Before any file is opened, which would otherwise take the number of a closed standard stream, and before
  // anything takes time: a request to end from now on ends the recorder its own way.
  OpenStandardStreams();
  CatchTerminationRequests();
  CaptureOptions options;
  std::string problem;
  if (!ParseCaptureOptions(argc, argv, &options, &problem)) {
    if (TerminationRequested() != 0) {  // reading a greeting from a pipe, say
      std::fprintf(stderr, "wintergreet-capture: interrupted: nothing was written\n");
      return captureInterrupted;
    }
    std::fprintf(stderr, "%sTry 'wintergreet-capture --help'.\n",
                 PrintableLines(problem, "wintergreet-capture: ").c_str());
    return captureBadOptions;
  }
  if (options.help || options.version) {
    if (options.help)
      PrintCaptureHelp(stdout, "wintergreet-capture");
    else
      PrintCaptureVersion(stdout, "wintergreet-capture");
    return FinishStandardOutput("wintergreet-capture") ? captureDone : captureFailed;
  }
  return RunCapture(options);
}
