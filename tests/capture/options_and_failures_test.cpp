// The recorder's options and failures: clear messages, the right exit status, and never a file left behind.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "capture/capture_options.h"
#include "resources/version.h"
#include "tests/capture/child_program.h"
#include "tests/support/test_paths.h"

namespace {

// The recorder binary from the build folder, run as a child program.
const std::string recorder = BuildPath("wintergreet-capture");
// The trailing slash lets a file name be appended directly.
const std::string greetings = SourcePath("tests/capture/greetings/");

// One bad command line, without the program name, and a part of the message it must bring.
struct Refusal {
  std::vector<std::string> args;
  std::string message;  // what the user is told, in part
};

// gtest finds this overload for the parameter and prints the arguments, so a failing case shows
// its command line.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  for (const std::string& arg : refusal.args) *out << arg << ' ';
}

// Puts the recorder's path first, as argv[0], for both RunChild and ParseCaptureOptions.
std::vector<std::string> With(std::vector<std::string> args) {
  args.insert(args.begin(), recorder);
  return args;
}

class BadOptions : public testing::TestWithParam<Refusal> {};

}  // namespace

// Each refusal must exit with status 2, quote its message, point to --help, and leave the fresh
// folder it ran in empty.
TEST_P(BadOptions, AreRefusedWithAMessageBeforeAnythingIsWritten) {
  const std::string folder = FreshDirectory();
  const ChildResult result = RunChild(With(GetParam().args), folder);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("--help"), std::string::npos) << "no pointer to the help: " << result.output;
  EXPECT_TRUE(ListDirectory(folder).empty());
}

// "--frames=12x" covers the joined form, and "-s 0x10" shows the short option reported under its
// long name. 4294967296 is 2^32, one more than an unsigned 32-bit count holds. Frames count from
// 0, so with 60 frames picture 60 is past the last one, 59.
INSTANTIATE_TEST_SUITE_P(
    Recorder, BadOptions,
    testing::Values(Refusal{{"--frobnicate"}, "unknown option --frobnicate"},
                    Refusal{{"demo.mp4"}, "unexpected argument 'demo.mp4'"},
                    Refusal{{"--frames"}, "option --frames needs a value"},
                    Refusal{{"--frames", "0"}, "--frames wants a whole number"},
                    Refusal{{"--frames=12x"}, "not '12x'"},
                    Refusal{{"--seconds", "-3"}, "--seconds wants a length"},
                    Refusal{{"-s", "0x10"}, "--seconds wants a length from 1/60 s to 24 hours, not '0x10'"},
                    Refusal{{"--frames", "60", "--seconds", "1"}, "not both"},
                    Refusal{{"--date", "2026-02-30"}, "--date wants a calendar date"},
                    Refusal{{"--date", "27.12.2026"}, "--date wants a calendar date"},
                    Refusal{{"--date", " 202-12-01"}, "--date wants a calendar date"},
                    Refusal{{"--date", "2026-+1-01"}, "--date wants a calendar date"},
                    Refusal{{"--seed", "4294967296"}, "--seed wants a tick count"},
                    Refusal{{"--frames", "60", "--png-frame", "60"}, "past the end of the recording"},
                    Refusal{{"--png-output", "x.png"}, "needs --png-frame"},
                    Refusal{{"--fps-overlay=yes"}, "takes no value"},
                    Refusal{{"--version=2"}, "takes no value"},
                    Refusal{{"-o", "out/"}, "must name a file"},
                    Refusal{{"--greeting"}, "option --greeting needs a value"},
                    Refusal{{"--greeting", "missing.txt"},
                            "missing.txt: cannot read the file: No such file or directory"},
                    Refusal{{"--greeting", greetings + "too-wide.txt", "--frames", "60"},
                            "too-wide.txt: line 2: the line has 36 characters; a greeting line holds at most 35"},
                    // A batch: every video is named after its greeting, so no two may share a name.
                    Refusal{{"--greeting", greetings + "three-lines.txt", "--greeting", greetings + "three-lines.txt"},
                            "two greetings would make the same video three-lines.mp4"},
                    Refusal{{"--greeting", "a.txt", "--greeting", "b.txt", "-o", "card.mp4"},
                            "-o cannot name them"},
                    Refusal{{"--greetings", "missing-list.txt"},
                            "cannot read the greeting list missing-list.txt: No such file or directory"},
                    Refusal{{"--output-folder", "cards"}, "--output-folder is for videos named after greeting files"}));

// A batch shares one window and context, and every card is still the very file a run of its own makes: the
// second card starts from the scene's beginning, not from where the first one left it. Two frames past the
// opening delay show any animation carried over.
TEST(Recorder, BatchCardsAreTheFilesRunsOfTheirOwnMake) {
  const std::string folder = FreshDirectory();
  // "from: Kim" is the aunt's first line, so her card carries a sender line.
  std::ofstream(folder + "/aunt.txt") << "from: Kim\nSnow for you\n";
  std::ofstream(folder + "/uncle.txt") << "Frost and ice\n";
  // The list holds a '#' line and a blank line, and the batch must still write exactly the two
  // named cards.
  std::ofstream(folder + "/cards.txt") << "# the family\naunt.txt\n\nuncle.txt\n";
  // Seed and date are fixed so that two separate runs can give identical bytes. 183 frames end on
  // frames 181 and 182, the two past the opening delay.
  const std::vector<std::string> shared = {"--frames", "183", "--seed", "99", "--date", "2026-12-20"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), shared.begin(), shared.end());
    return With(args);
  };
  const ChildResult batch = RunChild(with({"--greetings", "cards.txt", "--output-folder", "out"}), folder);
  ASSERT_EQ(batch.status, 0) << batch.output;
  EXPECT_NE(batch.output.find("all 2 cards written"), std::string::npos) << batch.output;
  // Each card is named after its greeting file with .mp4, inside the output folder.
  EXPECT_EQ(ListDirectory(folder + "/out"), (std::vector<std::string>{"aunt.mp4", "uncle.mp4"}));
  const ChildResult alone = RunChild(with({"--greeting", "uncle.txt", "-o", "uncle-alone.mp4"}), folder);
  ASSERT_EQ(alone.status, 0) << alone.output;
  auto bytes = [&](const std::string& name) {
    std::ifstream file(folder + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  // Without this check, two unreadable files, both read as empty strings, would compare equal.
  EXPECT_FALSE(bytes("out/uncle.mp4").empty());
  EXPECT_TRUE(bytes("out/uncle.mp4") == bytes("uncle-alone.mp4")) << "the second card differs from a run of its own";
}

// Parses options in this process and checks the default frame count: 181 opening frames, 400 for
// the crossing, then 440 per greeting line. For three lines that is 181 + 400 + 1320 = 1901. An
// explicit --frames overrides it.
TEST(Recorder, DefaultLengthIsTheOpeningTheCrossingAndOneCycleOfTheGreetingsLines) {
  const struct {
    std::vector<std::string> args;
    long long frames;
    int lines;
  } cases[] = {
      {{}, 181 + 400 + 17 * 440, 17},
      {{"--greeting", greetings + "three-lines.txt"}, 181 + 400 + 3 * 440, 3},
      {{"--greeting", greetings + "three-lines.txt", "--frames", "60"}, 60, 3},
  };
  for (const auto& entry : cases) {
    std::vector<std::string> args = With(entry.args);
    std::vector<char*> argv;
    // The pointers point into `args`, which must outlive the parse. argc is passed, and no
    // terminating null is added.
    for (std::string& arg : args) argv.push_back(arg.data());
    CaptureOptions options;
    std::string problem;
    ASSERT_EQ(ParseCaptureOptions(int(argv.size()), argv.data(), &options, &problem), 1) << problem;
    EXPECT_EQ(options.frames, entry.frames);
    EXPECT_EQ(options.greeting.lineCount, entry.lines);
  }
}

TEST(Recorder, HelpNamesEveryOptionAndSucceeds) {
  const ChildResult result = RunChild(With({"--help"}), FreshDirectory());
  EXPECT_EQ(result.status, 0);
  for (const char* option : {"--output", "--frames", "--seconds", "--png-frame", "--png-output", "--date",
                             "--fps-overlay", "--no-fps-overlay", "--seed", "--greeting", "--help", "--version"})
    EXPECT_NE(result.output.find(option), std::string::npos) << option;
  // The version string joins the literal at compile time.
  EXPECT_NE(result.output.find("Wintergreet " WG_VERSION ", released under the MIT licence"), std::string::npos)
      << result.output;
}

TEST(Recorder, VersionNamesTheReleaseItsCopyrightAndBothLicencesAndWritesNothing) {
  const std::string folder = FreshDirectory();
  const ChildResult result = RunChild(With({"--version"}), folder);
  EXPECT_EQ(result.status, 0);
  // An rfind at position 0 returning 0 means the output begins with this line.
  EXPECT_EQ(result.output.rfind("wintergreet-capture (Wintergreet) " WG_VERSION "\n", 0), 0u) << result.output;
  for (const char* part : {WG_COPYRIGHT "\n", "MIT licence", "SIL Open Font License 1.1"})
    EXPECT_NE(result.output.find(part), std::string::npos) << part << " missing from: " << result.output;
  EXPECT_TRUE(ListDirectory(folder).empty());
}

namespace {

// A named failing run: its arguments, extra environment entries for RunChild, and a part of its
// message.
struct Failure {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> environment;
  std::string message;
};

// Prints only the name, the same name the instantiation's lambda gives each case.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class FailedRecordings : public testing::TestWithParam<Failure> {};

}  // namespace

// Each case must exit with status 1, say why and that nothing was written, and leave the folder
// holding only the blocker.
TEST_P(FailedRecordings, SayWhyAndLeaveNoFileBehind) {
  const std::string folder = FreshDirectory();
  // A plain file where a folder is expected: even the superuser cannot write beneath it.
  std::ofstream(folder + "/blocker") << "not a folder\n";
  // The display entries go first and each case's own entries follow them.
  std::vector<std::string> environment = {"-DISPLAY", "-WAYLAND_DISPLAY"};
  environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
  const ChildResult result = RunChild(With(GetParam().args), folder, environment);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("nothing was written"), std::string::npos) << result.output;
  // An exact list, so any partial video or picture left behind shows up here.
  EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{"blocker"});
}

// The lambda names each case by its name field, for example
// Recorder/FailedRecordings.SayWhyAndLeaveNoFileBehind/NoGlDriver.
INSTANTIATE_TEST_SUITE_P(
    Recorder, FailedRecordings,
    testing::Values(
        Failure{"UnwritableVideo", {"--frames", "30", "-o", "blocker/clip.mp4"}, {}, "cannot write blocker/clip.mp4"},
        // The picture fails after the video has been started: that goes too.
        Failure{"UnwritablePicture",
                {"--frames", "30", "-o", "clip.mp4", "--png-frame", "3", "--png-output", "blocker/still.png"},
                {},
                "cannot write blocker/still.png"},
        // No OpenGL driver that can be loaded: Mesa's drivers are looked for where there are none.
        Failure{"NoGlDriver", {"--frames", "30", "-o", "clip.mp4"}, {"LIBGL_DRIVERS_PATH=/nonexistent"},
                "no OpenGL driver could be started"},
        // No OpenGL at all: the EGL loader finds no vendor library.
        Failure{"NoGlVendor", {"--frames", "30", "-o", "clip.mp4"},
                {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/none.json"}, "no OpenGL"}),
    [](const testing::TestParamInfo<Failure>& failure) { return std::string(failure.param.name); });

TEST(Recorder, InterruptedRecordingLeavesNoFileBehind) {
  const std::string folder = FreshDirectory();
  // Standard error is a pipe here, so the progress comes as a line at each tenth of the way.
  ChildProgram child =
      StartChild(With({"--frames", "1200", "-o", "clip.mp4", "--png-frame", "0"}), folder, {"-DISPLAY"});
  std::string line;
  bool underWay = false;
  while (!underWay && ReadChildLine(&child, &line)) underWay = line.find("10%") != std::string::npos;
  ASSERT_TRUE(underWay) << "no progress shown";
  kill(child.pid, SIGINT);
  std::string rest;
  // 130 is 128 plus 2, the number of SIGINT.
  EXPECT_EQ(FinishChild(&child, &rest), 130);
  EXPECT_NE(rest.find("interrupted: nothing was written"), std::string::npos) << rest;
  EXPECT_TRUE(ListDirectory(folder).empty());
}
