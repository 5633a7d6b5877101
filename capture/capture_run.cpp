// One recording from start to end: the scene offscreen, its sound track, the video file and the picture.
#include "capture/capture_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "capture/capture_options.h"
#include "capture/demo_frames.h"
#include "capture/picture_pipeline.h"
#include "capture/png_file.h"
#include "capture/progress.h"
#include "capture/read_back_pixels.h"
#include "capture/sound_track.h"
#include "capture/video_file.h"
#include "cli/staged_file.h"
#include "platform/dialogs.h"
#include "platform/scene_rate.h"
#include "platform/system.h"
#include "resources/version.h"
#include "scene/greeting_text.h"

namespace {

constexpr const char* programName = "wintergreet-capture";
constexpr int soundFramesPerPicture = soundRate / sceneStepsPerSecond;
static_assert(soundFramesPerPicture * sceneStepsPerSecond == soundRate, "every picture must span whole sound frames");

// The scene's message boxes become lines on standard error: a recorder has nobody to click them away.
void ReportBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s: %s\n", programName, PrintableText(caption).c_str(), PrintableText(text).c_str());
}

// File names are the user's and may hold anything, an escape sequence for the terminal included.
void Report(const std::string& text) { std::fprintf(stderr, "%s: %s\n", programName, PrintableText(text).c_str()); }

std::string Describe(const CaptureOptions& options) {
  char text[160];
  std::snprintf(text, sizeof text, "%s --date %04d-%02d-%02d --seed %u%s --frames %lld", programName,
                options.date.year, options.date.month, options.date.day, unsigned(options.startTick),
                options.frameRateOverlay ? " --fps-overlay" : "", options.frames);
  // The path as given, as the last argument: it is only ever text here.
  return options.greetingPath.empty() ? std::string(text)
                                       : text + std::string(" --greeting ") + PrintableText(options.greetingPath);
}

std::string Duration(long long frames) {
  char text[32];
  const long long hundredths = frames * 100 / sceneStepsPerSecond;
  std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
  return text;
}

bool IsFolder(const std::string& path) {
  FileFacts facts{};
  return ReadFileFacts(path.c_str(), &facts) && facts.isFolder;
}

long long FileBytes(const std::string& path) {
  FileFacts facts{};
  ReadFileFacts(path.c_str(), &facts);
  return facts.bytes;
}

// The names of the files written, one a line on standard output, once they are in place: as they are for a program
// that reads them, in a form that cannot act on a terminal for a person. 1 once they are out; 0 with `failure` set.
int PrintWrittenNames(const CaptureOptions& options, std::string* failure) {
  const bool person = StandardOutputIsTerminal() == 1;
  for (const std::string* path : {&options.outputPath, &options.pngPath}) {
    if (path == &options.pngPath && options.pngFrame < 0) continue;
    const std::string shown = person ? PrintableText(*path) : *path;
    std::fprintf(stdout, "%s\n", shown.c_str());
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    *failure = std::string("cannot print the names of the files on standard output: ") + std::strerror(errno);
    return 0;
  }
  return 1;
}

// Everything a recording holds open, released newest first whatever the outcome.
struct Recording {
  DemoFrames ownDemo;
  DemoFrames* demo;  // its own, or a batch's shared one
  bool demoOpen;     // its own is open
  SoundTrack track;
  bool trackOpen;
  VideoFile* video;
  PicturePipeline* pipeline;  // encodes into `video` from the track while frames are drawn
  StagedFile videoFile;
  StagedFile pictureFile;
};

void Release(Recording* recording, bool keepFiles) {
  StopPicturePipeline(recording->pipeline);
  recording->pipeline = nullptr;
  CloseVideoFile(recording->video);
  recording->video = nullptr;
  if (!keepFiles) {
    DiscardStagedFile(&recording->pictureFile);
    DiscardStagedFile(&recording->videoFile);
  }
  if (recording->trackOpen) CloseSoundTrack(&recording->track);
  recording->trackOpen = false;
  if (recording->demoOpen) StopDemoFrames(&recording->ownDemo);
  recording->demoOpen = false;
}

// An end asked for from outside. In a batch the videos finished before stay, and the batch names them at its end.
int Interrupt(Recording* recording, const CaptureOptions& options, bool inBatch) {
  Release(recording, false);
  Report(inBatch ? "interrupted: " + options.outputPath + " was not written" : "interrupted: nothing was written");
  return captureInterrupted;
}

int Fail(Recording* recording, const CaptureOptions& options, bool inBatch, const std::string& why) {
  // A request to end may be what made a step fail (a write cut short, a rename refused): it is an interruption.
  if (TerminationRequested() != 0) return Interrupt(recording, options, inBatch);
  Release(recording, false);
  Report(why);
  Report("nothing was written");
  return captureFailed;
}

}  // namespace

// One recording: in `shared`, a batch's open demo window, started again from the beginning; else in a window of its
// own.
static int RecordOne(const CaptureOptions& options, DemoFrames* shared) {
  Recording recording{};  // the scene keeps pointers into it until StopDemoFrames
  std::string failure;
  auto fail = [&](const std::string& why) { return Fail(&recording, options, shared != nullptr, why); };
  const WalkSettings settings{options.date, options.startTick, options.frameRateOverlay, &options.greeting};
  if (shared != nullptr) {
    recording.demo = shared;
    if (!RestartDemoScene(shared, &settings, &failure)) return fail(failure);
  } else {
    recording.demo = &recording.ownDemo;
    if (!StartDemoFrames(recording.demo, &settings, &failure)) return fail(failure);
    recording.demoOpen = true;
  }
  if (!OpenSoundTrack(&recording.track)) return fail("the music could not be loaded");
  recording.trackOpen = true;

  // A folder where a file is asked for would only show when the finished file is moved into place.
  for (const std::string* path : {&options.outputPath, &options.pngPath})
    if (IsFolder(*path)) return fail("cannot write " + *path + ": it is a folder");

  const int width = DemoWidth(recording.demo), height = DemoHeight(recording.demo);
  StageFile(&recording.videoFile, options.outputPath);
  if (options.pngFrame >= 0) StageFile(&recording.pictureFile, options.pngPath);
  char title[greetingTitleLength];
  FormatGreetingTitle(&options.greeting, title, sizeof title);
  const VideoSettings videoSettings{width, height, sceneStepsPerSecond, soundRate, title,
                                    "recorded with Wintergreet " WG_VERSION ": " + Describe(options)};
  recording.video = OpenVideoFile(recording.videoFile.workPath, videoSettings, &failure);
  if (recording.video == nullptr) {
    // The user knows the file by the name they gave, not by its temporary one.
    return fail("cannot write " + options.outputPath + ": " + failure);
  }

  // Frame n + 1 is drawn while frame n is converted, encoded and written on the pipeline's thread.
  recording.pipeline = StartPicturePipeline(recording.video, &recording.track, ReadBackBytes(width, height),
                                            soundFramesPerPicture);
  Progress progress;
  StartProgress(&progress, options.frames);
  for (long long frame = 0; frame < options.frames; ++frame) {
    if (TerminationRequested() != 0) {
      EndProgress(&progress);
      return Interrupt(&recording, options, shared != nullptr);
    }
    unsigned char* picture = NextPictureBuffer(recording.pipeline);
    if (picture == nullptr) break;  // the encoder failed: FinishPicturePipeline says why
    const bool musicStarts = DrawDemoFrame(recording.demo, picture);
    if (frame == options.pngFrame &&
        !WritePngFile(recording.pictureFile.workPath, width, height, picture, &failure)) {
      EndProgress(&progress);
      return fail("cannot write " + options.pngPath + ": " + failure);
    }
    QueuePicture(recording.pipeline, musicStarts);
    ShowProgress(&progress, frame + 1);
  }
  PicturePipeline* finishing = recording.pipeline;
  recording.pipeline = nullptr;
  if (!FinishPicturePipeline(finishing, &failure)) {
    EndProgress(&progress);
    return fail("cannot write " + options.outputPath + ": " + failure);
  }
  EndProgress(&progress);
  if (!FinishVideoFile(recording.video, &failure))
    return fail("cannot write " + options.outputPath + ": " + failure);
  // A name goes out only once its file is in place; whoever reads the names must have them, or nothing is done.
  if (options.pngFrame >= 0 && !CommitStagedFile(&recording.pictureFile, &failure))
    return fail("cannot write " + options.pngPath + ": " + failure);
  if (!CommitStagedFile(&recording.videoFile, &failure)) {
    if (options.pngFrame >= 0) std::remove(options.pngPath.c_str());
    return fail("cannot write " + options.outputPath + ": " + failure);
  }
  if (!PrintWrittenNames(options, &failure)) {
    std::remove(options.outputPath.c_str());
    if (options.pngFrame >= 0) std::remove(options.pngPath.c_str());
    return fail(failure);
  }
  const double seconds = ProgressSeconds(&progress);
  Release(&recording, true);

  const long long bytes = FileBytes(options.outputPath);
  std::fprintf(stderr, "%s: %lld frames (%s) in %.1f s, %.1f frames/s; %.1f MB, %.1f MB per minute\n", programName,
               options.frames, Duration(options.frames).c_str(), seconds, double(options.frames) / seconds,
               double(bytes) / 1e6, double(bytes) / 1e6 * 60.0 * sceneStepsPerSecond / double(options.frames));
  return captureDone;
}

int RunCapture(const CaptureOptions& options) {
  CatchTerminationRequests();
  // The scene starts its music as the program does, on the headless backend's output, which plays nothing; the
  // file's sound track is rendered by the player kit separately, sample for sample against the frames.
  RecordWarningBoxes(ReportBox);
  if (options.cards.empty()) return RecordOne(options, nullptr);

  // A batch: one window and GL context for all the cards, the scene started afresh for each, so that every card is
  // the recording a run of its own makes. A card that fails does not stop the others; an interruption does.
  if (!options.outputFolder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options.outputFolder, error);
    if (error) {
      Report("cannot make the folder " + options.outputFolder + ": " + error.message());
      Report("nothing was written");
      return captureFailed;
    }
  }
  DemoFrames demo{};
  std::string failure;
  const WalkSettings first{options.date, options.startTick, options.frameRateOverlay, &options.cards[0].greeting};
  if (!StartDemoFrames(&demo, &first, &failure)) {
    Report(failure);
    Report("nothing was written");
    return captureFailed;
  }
  std::vector<std::string> failed, written;
  int status = captureDone;
  for (size_t card = 0; card < options.cards.size() && status != captureInterrupted; ++card) {
    const CaptureOptions& cardOptions = options.cards[card];
    std::fprintf(stderr, "%s: card %zu of %zu: %s\n", programName, card + 1, options.cards.size(),
                 PrintableText(cardOptions.greetingPath).c_str());
    if (!demo.windowOpen && !StartDemoFrames(&demo, &first, &failure)) {
      Report(failure);
      status = captureFailed;
      break;
    }
    const int result = RecordOne(cardOptions, &demo);
    if (result == captureInterrupted) status = captureInterrupted;
    if (result == captureFailed) failed.push_back(cardOptions.greetingPath);
    if (result == captureDone) written.push_back(cardOptions.outputPath);
  }
  StopDemoFrames(&demo);
  if (status == captureInterrupted) {
    // The videos finished before the request are whole, and their names are out: they stay, and are named.
    std::string list;
    for (const std::string& path : written) list += " " + path;
    Report(written.empty() ? std::string("interrupted: nothing was written")
                           : "interrupted: " + std::to_string(written.size()) + " of " +
                                 std::to_string(options.cards.size()) + " cards written and kept:" + list);
    return status;
  }
  if (failed.empty() && status == captureDone) {
    std::fprintf(stderr, "%s: all %zu cards written\n", programName, options.cards.size());
    return captureDone;
  }
  std::string list;
  for (const std::string& path : failed) list += " " + path;
  Report(std::to_string(options.cards.size() - failed.size()) + " of " + std::to_string(options.cards.size()) +
         " cards written; failed:" + list);
  return captureFailed;
}
