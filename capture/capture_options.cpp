// What the recorder is asked to do, read from its command line.
#include "capture/capture_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "app/shell.h"
#include "capture/demo_frames.h"
#include "cli/file_checks.h"
#include "cli/greeting_file.h"
#include "cli/option_reader.h"
#include "cli/whole_file.h"
#include "platform/scene_rate.h"
#include "resources/version.h"
#include "scene/scene_host.h"

namespace {

// The first frame drawn past the opening delay: the one at exactly three seconds is still black.
constexpr long long FirstSceneFrame() {
  // Counts up from frame 0 until WalkFrameTick, with a start tick of 0, lies strictly past the
  // opening delay. The frame whose tick equals the delay is still black, so it is skipped, and the
  // loop stops on the first frame beyond it. Because openingFrames is a constexpr, this runs when
  // the program is compiled.
  long long frame = 0;
  while (WalkFrameTick(0, frame) <= openingDelayMilliseconds) ++frame;
  return frame;
}

// By default a recording shows the whole demo once: the opening delay, the billboard's crossing of the
// banner, and one cycle of the greeting's lines.
constexpr long long openingFrames = FirstSceneFrame();
constexpr long long bannerCrossingFrames = 400;
constexpr long long greetingLineFrames = 440;  // each line: 400 frames uncovered and shown, 40 fading

// A greeting of three lines gives openingFrames + 400 + 3 × 440, that is openingFrames + 1720
// frames. MakeCards and the single-recording path call this only when neither --frames nor
// --seconds was given.
constexpr long long DefaultFrames(int lineCount) {
  return openingFrames + bannerCrossingFrames + lineCount * greetingLineFrames;
}

// The upper bound for --frames and --seconds. --png-frame is held one below it, so that frame
// number can still fall inside the longest recording.
constexpr long long mostFrames = 24LL * 3600 * sceneStepsPerSecond;  // a day
constexpr const char* defaultOutput = "wintergreet.mp4";

// strtoll would also accept leading blanks and a '+' sign, so the first character must be a digit
// or '-'. errno catches an overflow, *end rejects trailing text such as "12x", and the range is
// inclusive at both ends. A negative number like "-5" parses, then fails the check against low.
bool ReadWhole(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty() || !(std::isdigit((unsigned char)text[0]) || text[0] == '-')) return false;
  errno = 0;
  char* end = nullptr;
  const long long read = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || read < low || read > high) return false;
  *value = read;
  return true;
}

// The count is the seconds times sceneStepsPerSecond, rounded to the nearest frame. At 60 steps,
// "2.5" gives 150 frames and "0.01" gives 0.6, which rounds to 1. A lone "." fails the digit test,
// and "0.001" rounds to 0 and is refused.
bool ReadSeconds(const std::string& text, long long* frames) {
  // Decimal digits with at most one point: strtod alone would also take "0x10" as sixteen, "1e3", and "inf".
  if (text.find_first_not_of("0123456789.") != std::string::npos || text.find('.') != text.rfind('.') ||
      text.find_first_of("0123456789") == std::string::npos)
    return false;
  errno = 0;
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(seconds)) return false;
  const double count = std::round(seconds * sceneStepsPerSecond);
  if (count < 1 || count > double(mostFrames)) return false;
  *frames = (long long)count;
  return true;
}

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// YYYY-MM-DD and nothing else: every field all digits, which a number reader alone would not ask (it takes a space
// or a sign in front).
bool ReadDate(const std::string& text, CalendarDate* date) {
  // The shape string says, position by position, which field a digit belongs to and where each
  // dash must be.
  static const char shape[] = "yyyy-mm-dd";
  // Exactly ten characters. This refuses "2026-1-5" and also any trailing text.
  if (text.size() != sizeof shape - 1) return false;
  int year = 0, month = 0, day = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (shape[i] == '-') {
      if (text[i] != '-') return false;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return false;
    // Digits build up their field from left to right, so "0042" reads as year 42.
    int* field = shape[i] == 'y' ? &year : shape[i] == 'm' ? &month : &day;
    *field = *field * 10 + (text[i] - '0');
  }
  static const int daysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Year 0, month 00 or 13, and day 00 are all refused here. Days past the month's end are checked
  // against the table below.
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  // February gains its 29th day only in a leap year. So 2023-02-29 meets last = 28 and is refused,
  // while 2024-02-29 passes.
  const int last = daysIn[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  if (day > last) return false;
  *date = CalendarDate{year, month, day};
  return true;
}

// The extension is stripped only when the last dot comes after the last slash and is not the
// name's first character. "out/card.mp4" with frame 90 gives "out/card-frame90.png". "out/.hidden"
// and "a.b/c" keep their whole text as the stem.
std::string PictureBeside(const std::string& video, long long frame) {
  const size_t slash = video.rfind('/');
  const size_t dot = video.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)
                               ? video.substr(0, dot)
                               : video;
  return stem + "-frame" + std::to_string(frame) + ".png";
}

// The most greeting files one run accepts, counted across every --greeting and --greetings.
constexpr size_t mostCards = 1000;

// Only '/' separates folders here. A path with no slash is its own file name.
std::string FileName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// NAME.mp4 for a greeting file NAME.txt (or NAME, or NAME.anything).
std::string VideoNamedAfter(const std::string& greetingPath) {
  const std::string name = FileName(greetingPath);
  const size_t dot = name.rfind('.');
  // The folder is dropped, so "lists/anna.txt" gives "anna.mp4", and MakeCards adds the output
  // folder. The dot > 0 test keeps a name starting with a dot whole: ".card" gives ".card.mp4".
  return (dot != std::string::npos && dot > 0 ? name.substr(0, dot) : name) + ".mp4";
}

// A list names at most mostCards files, each a path: far less than this.
constexpr size_t largestList = 1 << 20;

// The greeting files a list names, one a line; blank lines and lines starting with # are passed over, and a
// relative path is taken from the list's own folder. A byte order mark at its start is passed over, as in a
// greeting file.
bool ReadGreetingList(const std::string& listPath, std::vector<std::string>* paths, std::string* problem) {
  WholeFile list;
  // The read is capped at largestList bytes, and a longer file comes back as wholeFileTooLarge
  // instead of being cut.
  const WholeFileResult read = ReadWholeFile(listPath, largestList, &list);
  if (read == wholeFileRefused) {
    *problem = RefusedFileProblem(listPath, list);
    return false;
  }
  if (read == wholeFileUnreadable) {
    *problem = "cannot read the greeting list " + listPath + ": " + std::strerror(list.error);
    return false;
  }
  if (read == wholeFileTooLarge) {
    *problem = "the greeting list " + listPath + " is larger than " + std::to_string(largestList >> 20) +
               " MiB; a list names at most " + std::to_string(mostCards) + " greeting files";
    return false;
  }
  std::string& text = list.bytes;
  // The UTF-8 byte order mark is removed only at the very start of the list.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  const size_t slash = listPath.rfind('/');
  // The folder keeps its trailing slash. With no slash in the list path it is empty, so relative
  // entries stay relative to the working folder.
  const std::string folder = slash == std::string::npos ? "" : listPath.substr(0, slash + 1);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Lines ending in CRLF lose the carriage return before trimming, so lists saved with Windows
    // line endings read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    // A line of only spaces and tabs counts as blank. A '#' after leading blanks still marks a
    // comment.
    if (start == std::string::npos || line[start] == '#') continue;
    const size_t end = line.find_last_not_of(" \t");
    const std::string path = line.substr(start, end - start + 1);
    // Paths are appended to the caller's vector, after any --greeting values already there, so the
    // order of cards follows the command line.
    paths->push_back(path[0] == '/' ? path : folder + path);
    // Each path is checked as soon as it is read, and the first unusable one stops the whole list.
    if (!CheckInputFile(paths->back(), problem)) return false;
  }
  if (paths->empty()) {
    *problem = "the greeting list " + listPath + " names no greeting file";
    return false;
  }
  return true;
}

}  // namespace

// Every card of a batch: the shared options, its own greeting, length and file names.
static int MakeCards(const std::vector<std::string>& greetingPaths, const std::vector<std::string>& listPaths,
                     bool lengthGiven, bool outputGiven, bool pngOutputGiven, CaptureOptions* options,
                     std::string* problem) {
  // In a batch every output name is derived from its greeting, so an explicit -o or --png-output
  // is refused instead of being ignored.
  if (outputGiven || pngOutputGiven) {
    *problem = std::string("in a batch (a list, an output folder or several greetings) each video is named after ") +
               "its greeting file: " + (outputGiven ? "-o" : "--png-output") +
               " cannot name them (--output-folder says where they go)";
    return 0;
  }
  const std::string folder = options->outputFolder.empty() ? "" : options->outputFolder + "/";
  // This catches two greetings that map to one video, such as a/anna.txt and b/anna.txt, which
  // both give anna.mp4 in the same folder.
  std::set<std::string> videos;
  // The copy is taken while options->cards is still empty, so no card carries a nested batch.
  CaptureOptions shared = *options;
  for (const std::string& path : greetingPaths) {
    CaptureOptions card = shared;
    card.greetingPath = path;
    // Every greeting is read here, before anything is recorded. One unreadable file ends the parse
    // with 0 and no card is recorded.
    if (!ReadGreetingFile(path, &card.greeting, problem)) return 0;
    card.outputPath = folder + VideoNamedAfter(path);
    if (!videos.insert(card.outputPath).second) {
      *problem = "two greetings would make the same video " + card.outputPath + ": rename one of them";
      return 0;
    }
    // A length given on the command line applies to every card. Otherwise each card is as long as
    // its own number of lines needs.
    if (!lengthGiven) card.frames = DefaultFrames(card.greeting.lineCount);
    // A pngFrame of -1 never passes this test. A given frame must fit each card's own length,
    // which can differ from card to card.
    if (card.pngFrame >= card.frames) {
      *problem = "--png-frame " + std::to_string(card.pngFrame) + " is past the end of " + path + "'s recording";
      return 0;
    }
    if (card.pngFrame >= 0) card.pngPath = PictureBeside(card.outputPath, card.pngFrame);
    options->cards.push_back(card);
  }
  // A greeting file named like a video (anna.mp4) would be its own card's output: every output is checked against
  // every greeting and list as a single recording's are.
  std::vector<std::string> outputs;
  for (const CaptureOptions& card : options->cards) {
    outputs.push_back(card.outputPath);
    if (card.pngFrame >= 0) outputs.push_back(card.pngPath);
  }
  std::vector<std::string> inputs = greetingPaths;
  inputs.insert(inputs.end(), listPaths.begin(), listPaths.end());
  // The lists count as inputs as well, so no video or picture may overwrite a list or a greeting.
  if (!CheckOutputFiles(outputs, inputs, problem)) return 0;
  // The shared options describe the first card, for whatever reads them outside the batch.
  options->greetingPath = options->cards[0].greetingPath;
  options->greeting = options->cards[0].greeting;
  options->frames = options->cards[0].frames;
  options->outputPath = options->cards[0].outputPath;
  options->pngPath = options->cards[0].pngPath;
  return 1;
}

// Options are reset first, then filled from the defaults and the arguments. The batch cases leave
// through MakeCards, and the rest go through the checks that follow the loop.
int ParseCaptureOptions(int argc, char** argv, CaptureOptions* options, std::string* problem) {
  *options = CaptureOptions{};
  // The sentinel stays only until the greeting's line count, or a given length, replaces it. A
  // length that was given is never negative.
  options->frames = -1;  // until the greeting is known
  options->outputPath = defaultOutput;
  options->pngFrame = -1;
  options->date = ReadUtcDate();
  options->startTick = sceneStartTick;  // as if the launcher took no time at all
  bool framesGiven = false, secondsGiven = false, outputGiven = false, pngOutputGiven = false;
  std::vector<std::string> greetingPaths;
  std::vector<std::string> listPaths;  // --greetings files, inputs as much as the greetings they name

  OptionReader reader;
  StartOptions(&reader, argc, argv);
  auto takeValue = [&]() { return TakeOptionValue(&reader, problem) == 1; };
  auto flag = [&]() { return TakeNoValue(&reader, problem) == 1; };
  while (NextOption(&reader)) {
    const std::string& name = reader.name;
    // This is a reference to reader.value, so after takeValue() it already holds the value just
    // read.
    const std::string& value = reader.value;
    if (name == "-h" || name == "--help") {
      if (!flag()) return 0;
      options->help = true;
    } else if (name == "--version") {
      if (!flag()) return 0;
      options->version = true;
    } else if (name == "-o" || name == "--output") {
      if (!takeValue()) return 0;
      // A trailing '/' names a folder. That would only fail late, when the finished file is moved
      // into place.
      if (value.empty() || value.back() == '/') {
        *problem = "the output path must name a file: '" + value + "'";
        return 0;
      }
      options->outputPath = value;
      outputGiven = true;
    } else if (name == "-n" || name == "--frames") {
      if (!takeValue()) return 0;
      // A repeated --frames keeps the last value. Mixing it with --seconds is refused after the
      // loop, once both flags are known.
      if (!ReadWhole(value, 1, mostFrames, &options->frames)) {
        *problem = "--frames wants a whole number of frames from 1 to " + std::to_string(mostFrames) + ", not '" +
                   value + "'";
        return 0;
      }
      framesGiven = true;
    } else if (name == "-s" || name == "--seconds") {
      if (!takeValue()) return 0;
      if (!ReadSeconds(value, &options->frames)) {
        *problem = "--seconds wants a length from 1/60 s to 24 hours, not '" + value + "'";
        return 0;
      }
      secondsGiven = true;
    } else if (name == "--png-frame") {
      if (!takeValue()) return 0;
      if (!ReadWhole(value, 0, mostFrames - 1, &options->pngFrame)) {
        *problem = "--png-frame wants a frame number (0 is the first frame), not '" + value + "'";
        return 0;
      }
    } else if (name == "--png-output") {
      if (!takeValue()) return 0;
      if (value.empty() || value.back() == '/') {
        *problem = "the picture path must name a file: '" + value + "'";
        return 0;
      }
      options->pngPath = value;
      pngOutputGiven = true;
    } else if (name == "--date") {
      if (!takeValue()) return 0;
      if (!ReadDate(value, &options->date)) {
        *problem = "--date wants a calendar date as YYYY-MM-DD, such as 2026-12-27, not '" + value + "'";
        return 0;
      }
    } else if (name == "--seed") {
      if (!takeValue()) return 0;
      long long tick = 0;
      // Any value from 0 to UINT32_MAX fits startTick, so the cast cannot wrap.
      if (!ReadWhole(value, 0, UINT32_MAX, &tick)) {
        *problem = "--seed wants a tick count from 0 to 4294967295, not '" + value + "'";
        return 0;
      }
      options->startTick = uint32_t(tick);
    } else if (name == "--greeting") {
      if (!takeValue()) return 0;
      if (value.empty()) {
        *problem = "--greeting wants a greeting file";
        return 0;
      }
      greetingPaths.push_back(value);
    } else if (name == "--greetings") {
      if (!takeValue()) return 0;
      if (value.empty()) {
        *problem = "--greetings wants a list of greeting files";
        return 0;
      }
      // The list is read and its entries are checked at once. Its own path is kept so that no
      // output can replace it.
      if (!ReadGreetingList(value, &greetingPaths, problem)) return 0;
      listPaths.push_back(value);
    } else if (name == "--output-folder") {
      if (!takeValue()) return 0;
      if (value.empty()) {
        *problem = "--output-folder wants a folder";
        return 0;
      }
      options->outputFolder = value;
    } else if (name == "--fps-overlay") {
      if (!flag()) return 0;
      options->frameRateOverlay = true;
    } else if (name == "--no-fps-overlay") {
      if (!flag()) return 0;
      options->frameRateOverlay = false;
    } else if (name.rfind("-", 0) == 0 && name.size() > 1) {
      *problem = "unknown option " + name;
      return 0;
    } else {
      *problem = "unexpected argument '" + name + "' (the output file is given with -o)";
      return 0;
    }
  }

  if (framesGiven && secondsGiven) {
    *problem = "give the length either in --frames or in --seconds, not both";
    return 0;
  }
  // The count is checked before any greeting file is read.
  if (greetingPaths.size() > mostCards) {
    *problem = "at most " + std::to_string(mostCards) + " greetings in one batch, not " +
               std::to_string(greetingPaths.size());
    return 0;
  }
  // A batch names each video after its greeting file, however many there are: a list, a folder for the videos or
  // more than one greeting file make one.
  if (greetingPaths.size() > 1 || !listPaths.empty() || (!options->outputFolder.empty() && !greetingPaths.empty()))
    return MakeCards(greetingPaths, listPaths, framesGiven || secondsGiven, outputGiven, pngOutputGiven, options,
                     problem);
  if (!options->outputFolder.empty()) {
    *problem = "--output-folder is for videos named after greeting files (--greeting, --greetings); the built-in " +
               std::string("greeting's video is named with -o");
    return 0;
  }
  if (greetingPaths.size() == 1) options->greetingPath = greetingPaths[0];
  // With no greeting file the built-in greeting is copied in, and its line count then sets the
  // default length.
  if (options->greetingPath.empty())
    options->greeting = *BuiltInGreeting();
  else if (!ReadGreetingFile(options->greetingPath, &options->greeting, problem))
    return 0;
  if (!framesGiven && !secondsGiven) options->frames = DefaultFrames(options->greeting.lineCount);
  // A picture path alone does not say which frame to save.
  if (!options->pngPath.empty() && options->pngFrame < 0) {
    *problem = "--png-output needs --png-frame to say which frame to save";
    return 0;
  }
  // Frames run from 0 to frames - 1. For example, with 120 frames, --png-frame 120 is refused.
  if (options->pngFrame >= options->frames) {
    *problem = "--png-frame " + std::to_string(options->pngFrame) + " is past the end of the recording (frames 0 to " +
               std::to_string(options->frames - 1) + ")";
    return 0;
  }
  if (options->pngFrame >= 0 && options->pngPath.empty())
    options->pngPath = PictureBeside(options->outputPath, options->pngFrame);
  // This can only happen when --png-output names the video itself, because the default picture
  // name always ends in .png.
  if (options->pngFrame >= 0 && options->pngPath == options->outputPath) {
    *problem = "the picture and the video cannot be the same file";
    return 0;
  }
  std::vector<std::string> outputs = {options->outputPath};
  if (options->pngFrame >= 0) outputs.push_back(options->pngPath);
  std::vector<std::string> inputs;
  if (!options->greetingPath.empty()) inputs.push_back(options->greetingPath);
  inputs.insert(inputs.end(), listPaths.begin(), listPaths.end());
  // The result of CheckOutputFiles becomes the parse result: 1 when the outputs pass, 0 with the
  // problem set.
  return CheckOutputFiles(outputs, inputs, problem);
}

void PrintCaptureHelp(FILE* out, const char* program) {
  const int lineCount = BuiltInGreeting()->lineCount;
  const long long defaultFrames = DefaultFrames(lineCount);
  // The default length is shown as m:ss.hh. If it were 3750 frames at 60 a second, the display
  // would give 3750 / 60 / 60 = 1 minute, 62 % 60 = 2 seconds, and 30 × 100 / 60 = 50 hundredths,
  // which is 1:02.50.
  std::fprintf(out,
               "Usage: %s [options]\n"
               "Records the Wintergreet demo, frame for frame as a 60 Hz run draws it, with its music, into an MP4\n"
               "file (H.264 video 800x600 at 60 frames a second, AAC sound 44100 Hz stereo). Needs no display:\n"
               "it draws offscreen through EGL.\n"
               "\n"
               "  -o, --output FILE      the video file (default: %s); replaced only once it is complete\n"
               "  -n, --frames N         the length in frames (default: the opening, the banner crossing and\n"
               "                         one full cycle of the greeting's lines, 440 frames a line; for the\n"
               "                         %d built-in lines %lld frames, %lld:%02lld.%02lld)\n"
               "  -s, --seconds S        the length in seconds instead (may have a fraction, such as 30 or 2.5)\n"
               "      --png-frame N      also save frame N (0 is the first) as a PNG picture, losslessly\n"
               "      --png-output FILE  where that picture goes (default: beside the video, VIDEO-frameN.png)\n"
               "      --date YYYY-MM-DD  the date that decides the banner (default: today, UTC); from the 26th\n"
               "                         to the 31st of December the New Year banner shows\n"
               "      --greeting FILE    record these greeting lines instead of the built-in ones: a UTF-8\n"
               "                         text file of 1 to 17 lines of up to 35 characters, its first line\n"
               "                         optionally 'from: NAME', the sender named in the video's title;\n"
               "                         given more than once, one card is recorded for each (a batch)\n"
               "      --greetings LIST   a batch from a list: a text file naming one greeting file a line\n"
               "                         (relative to the list's folder; blank lines and # lines passed over)\n"
               "      --output-folder DIR  where a batch's videos go (default: here; made if missing),\n"
               "                         each named after its greeting file, NAME.mp4 for NAME.txt, for one\n"
               "                         greeting as for many; every greeting is checked before the first is\n"
               "                         recorded, and one refused or unreadable stops the batch; a recording\n"
               "                         that fails then does not stop the others\n"
               "      --fps-overlay      show the frames-per-second counter, as the F key does\n"
               "      --no-fps-overlay   do not show it (the default)\n"
               "      --seed TICK        the tick count the scene starts at, which seeds the snow and the\n"
               "                         sparkles: the same seed and date give the same pictures (default:\n"
               "                         the clock at start; the file's comment records the one used)\n"
               "  -h, --help             show this help\n"
               "      --version          show the version and the licence\n"
               "\n"
               "The screen stays black for the first three seconds (up to and with the frame at exactly 3 s);\n"
               "the scene and the music begin on frame %lld.\n"
               "Exit status: 0 done, 1 the recording failed, 2 bad options or greeting file, 130 interrupted.\n"
               "Whatever the reason, a recording that did not finish leaves no file behind; an interrupted\n"
               "batch keeps the videos it finished, and names them.\n"
               "\n"
               "Wintergreet " WG_VERSION ", released under " WG_LICENCE ".\n",
               program, defaultOutput, lineCount, defaultFrames, defaultFrames / sceneStepsPerSecond / 60,
               defaultFrames / sceneStepsPerSecond % 60, defaultFrames % sceneStepsPerSecond * 100 / sceneStepsPerSecond,
               openingFrames);
}

void PrintCaptureVersion(FILE* out, const char* program) {
  std::fprintf(out,
               "%s (Wintergreet) " WG_VERSION "\n"
               WG_COPYRIGHT "\n"
               "Released under " WG_LICENCE ".\n"
               "There is no warranty, to the extent permitted by law.\n",
               program);
}
