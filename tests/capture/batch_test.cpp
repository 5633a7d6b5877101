// The recorder's batches: one greeting named by a list or sent to a folder is a batch as many are; a list is read
// as greeting files are (a byte order mark passed over, its size bounded) and only when it is a file, as are the
// files it names; an interrupted batch keeps and names the videos it finished; and its help says what stops it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "tests/capture/child_program.h"
#include "tests/support/test_paths.h"

namespace {

const std::string recorder = BuildPath("wintergreet-capture");
const std::string oldVideo = "the user's own video\n";

// A reader that waits for ever would hang the suite: the time limit makes it a failure instead.
std::vector<std::string> Limited(std::vector<std::string> args) {
  args.insert(args.begin(), {"timeout", "-s", "KILL", "20", recorder, "--frames", "1"});
  return args;
}

// A folder with anna.txt, a list naming it alone, and a video of the default name that must stay as it is.
std::string FamilyFolder() {
  const std::string folder = FreshDirectory();
  std::ofstream(folder + "/anna.txt") << "from: Ben\nHello Anna\n";
  std::ofstream(folder + "/family.txt") << "anna.txt\n";
  std::ofstream(folder + "/wintergreet.mp4") << oldVideo;
  return folder;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

struct BatchRun {
  const char* name;
  std::function<void(const std::string& folder)> prepare;
  std::vector<std::string> args;
  int status;
  std::string made;     // the video expected, for a run that records
  std::string message;  // what the user is told, in part, for one that is refused
};

void PrintTo(const BatchRun& run, std::ostream* out) { *out << run.name; }

class BatchOfOne : public testing::TestWithParam<BatchRun> {};
class GreetingLists : public testing::TestWithParam<BatchRun> {};

void Check(const BatchRun& run) {
  const std::string folder = FamilyFolder();
  run.prepare(folder);
  const ChildResult result = RunChild(Limited(run.args), folder, {"-DISPLAY"});
  EXPECT_EQ(result.status, run.status) << result.output;
  if (!run.made.empty()) {
    struct stat found = {};
    EXPECT_EQ(stat((folder + "/" + run.made).c_str(), &found), 0) << run.made << " not made: " << result.output;
  }
  if (!run.message.empty()) {
    EXPECT_NE(result.output.find(run.message), std::string::npos) << result.output;
  }
  EXPECT_EQ(ReadWhole(folder + "/wintergreet.mp4"), oldVideo);
}

}  // namespace

// The video is named after its greeting file, in the folder given, whether one greeting is given or many.
TEST_P(BatchOfOne, NamesTheVideoAfterItsGreeting) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Recorder, BatchOfOne,
    testing::Values(BatchRun{"ListOfOne", [](const std::string&) {}, {"--greetings", "family.txt"}, 0, "anna.mp4", ""},
                    BatchRun{"ListOfOneIntoAFolder", [](const std::string&) {},
                             {"--greetings", "family.txt", "--output-folder", "cards"}, 0, "cards/anna.mp4", ""},
                    BatchRun{"GreetingIntoAFolder", [](const std::string&) {},
                             {"--greeting", "anna.txt", "--output-folder", "cards"}, 0, "cards/anna.mp4", ""},
                    BatchRun{"ListOfOneWithAName", [](const std::string&) {},
                             {"--greetings", "family.txt", "-o", "anna.mp4"}, 2, "", "-o cannot name them"}),
    [](const testing::TestParamInfo<BatchRun>& run) { return std::string(run.param.name); });

// A list is a text file of names: read as a greeting file is read, and never waited on.
TEST_P(GreetingLists, AreReadAsFilesOfNames) { Check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Recorder, GreetingLists,
    testing::Values(
        BatchRun{"SavedWithAByteOrderMark",
                 [](const std::string& folder) {
                   std::ofstream(folder + "/family.txt") << "\xEF\xBB\xBF" "anna.txt\r\n";
                 },
                 {"--greetings", "family.txt"}, 0, "anna.mp4", ""},
        BatchRun{"EndlessDevice", [](const std::string&) {}, {"--greetings", "/dev/zero"}, 2, "",
                 "cannot read '/dev/zero': it is a pipe, a device or a socket, not a file"},
        BatchRun{"FarTooLarge",
                 [](const std::string& folder) {
                   std::ofstream list(folder + "/family.txt");
                   list << "anna.txt\n";
                   for (int i = 0; i < 40000; ++i) list << "# a comment line of forty bytes or so....\n";
                 },
                 {"--greetings", "family.txt"}, 2, "", "the greeting list family.txt is larger than 1 MiB"},
        BatchRun{"Pipe", [](const std::string& folder) { ASSERT_EQ(mkfifo((folder + "/list").c_str(), 0600), 0); },
                 {"--greetings", "list"}, 2, "", "cannot read 'list': it is a pipe"},
        BatchRun{"NamingAPipe",
                 [](const std::string& folder) {
                   ASSERT_EQ(mkfifo((folder + "/ben.txt").c_str(), 0600), 0);
                   std::ofstream(folder + "/family.txt") << "anna.txt\nben.txt\n";
                 },
                 {"--greetings", "family.txt"}, 2, "", "cannot read 'ben.txt': it is a pipe"}),
    [](const testing::TestParamInfo<BatchRun>& run) { return std::string(run.param.name); });

// Interrupted after two of three videos: those two are whole and stay, and the last word names them.
TEST(Recorder, InterruptedBatchKeepsAndNamesTheVideosItFinished) {
  const std::string folder = FreshDirectory();
  for (const char* name : {"a", "b", "c"}) std::ofstream(folder + "/" + name + ".txt") << "Hello " << name << "\n";
  // Long enough that the request comes well inside the third recording.
  ChildProgram child = StartChild({recorder, "--frames", "90", "--greeting", "a.txt", "--greeting", "b.txt",
                                   "--greeting", "c.txt"},
                                  folder, {"-DISPLAY"});
  std::string line;
  int finished = 0;
  while (finished < 2 && ReadChildLine(&child, &line)) finished += line == "a.mp4" || line == "b.mp4";
  ASSERT_EQ(finished, 2) << "the first two videos were not named";
  kill(child.pid, SIGTERM);
  std::string rest;
  EXPECT_EQ(FinishChild(&child, &rest), 130) << rest;
  const std::string last = rest.substr(rest.find_last_of('\n', rest.size() - 2) + 1);
  EXPECT_EQ(last, "wintergreet-capture: interrupted: 2 of 3 cards written and kept: a.mp4 b.mp4\n") << rest;
  EXPECT_EQ(ListDirectory(folder),
            (std::vector<std::string>{"a.mp4", "a.txt", "b.mp4", "b.txt", "c.txt"}));
}

// A greeting the check refuses, or one that cannot be read, stops the batch before anything is recorded, and the
// help says so rather than promising that the others are recorded.
TEST(Recorder, RefusedGreetingStopsTheBatchBeforeRecordingAsTheHelpSays) {
  const std::string folder = FamilyFolder();
  const ChildResult refused = RunChild(Limited({"--greeting", "anna.txt", "--greeting", "missing.txt"}), folder);
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_EQ(ListDirectory(folder), (std::vector<std::string>{"anna.txt", "family.txt", "wintergreet.mp4"}));
  const ChildResult help = RunChild({recorder, "--help"}, folder);
  EXPECT_NE(help.output.find("one refused or unreadable stops the batch"), std::string::npos)
      << help.output;
}
