// The recorder's files whatever happens: outputs that would harm other files refused, every end it can see
// cleaned up after, its messages kept out of its output, and long names written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "tests/capture/child_program.h"
#include "tests/support/test_paths.h"

namespace {

const std::string recorder = BuildPath("wintergreet-capture");
const std::string oldVideo = "the user's own video\n";
const std::string greetingText = "from: Anna\nHello\n";

std::vector<std::string> With(std::vector<std::string> args) {
  args.insert(args.begin(), recorder);
  return args;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Every regular file in the folder with its bytes; anything else by its name alone.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : ListDirectory(folder)) {
    struct stat found = {};
    lstat((folder + "/" + name).c_str(), &found);
    contents[name] = S_ISREG(found.st_mode) ? ReadWhole(folder + "/" + name) : "(not a file)";
  }
  return contents;
}

void MakeSocket(const std::string& path) {
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  close(listener);  // the socket file stays
}

struct Refusal {
  const char* name;
  std::function<void(const std::string& folder)> prepare;
  std::vector<std::string> args;
  std::string message;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class HarmfulOutputs : public testing::TestWithParam<Refusal> {};

}  // namespace

TEST_P(HarmfulOutputs, AreRefusedAndEveryFileIsLeftAsItWas) {
  const std::string folder = FreshDirectory();
  std::ofstream(folder + "/v.mp4") << oldVideo;
  std::ofstream(folder + "/g.txt") << greetingText;
  GetParam().prepare(folder);
  const auto before = Contents(folder);
  // One frame is enough: a recorder that does not refuse writes its file at once.
  std::vector<std::string> args = {"--frames", "1", "--png-frame", "0"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ChildResult result = RunChild(With(args), folder, {"-DISPLAY"});
  EXPECT_EQ(result.status, 2) << result.output;
  EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
  EXPECT_EQ(Contents(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    Recorder, HarmfulOutputs,
    testing::Values(
        Refusal{"PictureIsTheVideoUnderAnotherSpelling", [](const std::string&) {},
                {"-o", "v.mp4", "--png-output", "./v.mp4"}, "'v.mp4' and './v.mp4' are the same file"},
        Refusal{"PictureIsALinkToTheVideo",
                [](const std::string& folder) {
                  ASSERT_EQ(link((folder + "/v.mp4").c_str(), (folder + "/hard.png").c_str()), 0);
                },
                {"-o", "v.mp4", "--png-output", "hard.png"}, "'v.mp4' and 'hard.png' are the same file"},
        Refusal{"VideoIsTheGreeting", [](const std::string&) {}, {"-o", "g.txt", "--greeting", "g.txt"},
                "cannot write 'g.txt': it is 'g.txt', which is read"},
        Refusal{"PictureIsTheGreetingUnderAnotherSpelling", [](const std::string&) {},
                {"-o", "new.mp4", "--png-output", "./g.txt", "--greeting", "g.txt"},
                "cannot write './g.txt': it is 'g.txt', which is read"},
        Refusal{"VideoIsAFolder", [](const std::string&) {}, {"-o", "."}, "cannot write '.': it is a folder"},
        // The rename at the end would fail: found before anything is recorded, and no name is printed.
        Refusal{"VideoNameTooLongForTheFileSystem", [](const std::string&) {}, {"-o", std::string(252, 'v') + ".mp4"},
                "its name is longer than the 255 bytes a file system takes"},
        Refusal{"VideoIsAPipe",
                [](const std::string& folder) { ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0); },
                {"-o", "pipe"}, "cannot write 'pipe': it is a device, a pipe or a socket, not a file"},
        // Nothing writes to it: a reader would wait for ever.
        Refusal{"GreetingIsAPipe",
                [](const std::string& folder) { ASSERT_EQ(mkfifo((folder + "/pipe.txt").c_str(), 0600), 0); },
                {"-o", "v.mp4", "--greeting", "pipe.txt"},
                "pipe.txt: cannot read the file: it is a pipe, a device or a socket, not a file"},
        Refusal{"PictureIsASocket",
                [](const std::string& folder) {
                  // A socket's path must be short: it is made from within its folder.
                  const std::filesystem::path before = std::filesystem::current_path();
                  std::filesystem::current_path(folder);
                  MakeSocket("socket");
                  std::filesystem::current_path(before);
                },
                {"-o", "new.mp4", "--png-output", "socket"},
                "cannot write 'socket': it is a device, a pipe or a socket"},
        Refusal{"BatchVideoIsAGreeting",
                [](const std::string& folder) { std::ofstream(folder + "/ben.mp4") << greetingText; },
                {"--greeting", "g.txt", "--greeting", "ben.mp4"},
                "cannot write 'ben.mp4': it is 'ben.mp4', which is read"},
        Refusal{"BatchVideoIsTheList",
                [](const std::string& folder) {
                  std::ofstream(folder + "/ben.txt") << greetingText;
                  std::ofstream(folder + "/g.mp4") << "g.txt\nben.txt\n";
                },
                {"--greetings", "g.mp4"}, "cannot write 'g.mp4': it is 'g.mp4', which is read"}),
    [](const testing::TestParamInfo<Refusal>& refusal) { return std::string(refusal.param.name); });

namespace {

// Starts the recorder with a standard stream closed or given a file of its own, and waits for its end.
int RunWithStreams(const std::vector<std::string>& args, const std::string& folder, int closedStream,
                   const char* outputFile) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    unsetenv("DISPLAY");
    if (outputFile != nullptr) {
      const int file = open(outputFile, O_WRONLY);
      dup2(file, STDOUT_FILENO);
      close(file);
    }
    if (closedStream >= 0) close(closedStream);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

TEST(Recorder, MessagesNeverGoIntoTheVideoWhenStandardErrorIsClosed) {
  const std::string folder = FreshDirectory();
  EXPECT_EQ(RunWithStreams(With({"--frames", "30", "-o", "v.mp4"}), folder, STDERR_FILENO, nullptr), 0);
  const std::string video = ReadWhole(folder + "/v.mp4");
  ASSERT_FALSE(video.empty());
  // Every progress line and the summary say how fast the frames went.
  EXPECT_EQ(video.find("frames/s"), std::string::npos) << "the recorder's messages were written into the video";
  EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{"v.mp4"});
}

namespace {

struct FullOutput {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const FullOutput& run, std::ostream* out) { *out << run.name; }

class FullStandardOutput : public testing::TestWithParam<FullOutput> {};

}  // namespace

// What the recorder prints and nobody got (the names of its files, its help, its version) is a failure, and no
// file is left of it.
TEST_P(FullStandardOutput, IsAFailureThatLeavesNoFile) {
  const std::string folder = FreshDirectory();
  EXPECT_EQ(RunWithStreams(With(GetParam().args), folder, -1, "/dev/full"), 1);
  EXPECT_TRUE(ListDirectory(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Recorder, FullStandardOutput,
                         testing::Values(FullOutput{"NamesOfTheFiles", {"--frames", "1", "-o", "v.mp4"}},
                                         FullOutput{"Help", {"--help"}}, FullOutput{"Version", {"--version"}}),
                         [](const testing::TestParamInfo<FullOutput>& run) { return std::string(run.param.name); });

TEST(Recorder, OutputNamedUpToTheFileSystemsLimitIsWritten) {
  const std::string folder = FreshDirectory();
  const std::string name = std::string(244, 'v') + ".mp4";
  const ChildResult result = RunChild(With({"--frames", "1", "-o", name}), folder, {"-DISPLAY"});
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{name});
}

namespace {

struct Ending {
  const char* name;
  int signalNumber;  // 0: the reader of the output goes away instead
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class RecordingEndings : public testing::TestWithParam<Ending> {};

}  // namespace

TEST_P(RecordingEndings, LeaveNoFileBehindAndSayInterrupted) {
  const std::string folder = FreshDirectory();
  // Standard error is a pipe here, so the progress comes as a line at each tenth of the way.
  ChildProgram child = StartChild(With({"--frames", "300", "-o", "clip.mp4"}), folder, {"-DISPLAY"});
  std::string line;
  ASSERT_TRUE(ReadChildLine(&child, &line)) << "no progress shown";
  if (GetParam().signalNumber == 0) {
    // As `wintergreet-capture ... 2>&1 | head -1` does: the next progress line finds nobody to read it.
    close(child.output);
    child.output = -1;
  } else {
    kill(child.pid, GetParam().signalNumber);
  }
  EXPECT_EQ(FinishChild(&child, nullptr), 130);
  EXPECT_TRUE(ListDirectory(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Recorder, RecordingEndings,
                         testing::Values(Ending{"ReaderGone", 0}, Ending{"Quit", SIGQUIT},
                                         Ending{"UserSignal", SIGUSR1}, Ending{"Alarm", SIGALRM}),
                         [](const testing::TestParamInfo<Ending>& ending) { return std::string(ending.param.name); });

TEST(Recorder, FileSizeLimitIsAWriteFailureThatLeavesNoFile) {
  const std::string folder = FreshDirectory();
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit limit{1, 1};  // as `ulimit -f`: not even the file's header fits
    setrlimit(RLIMIT_FSIZE, &limit);
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execl(recorder.c_str(), recorder.c_str(), "--frames", "30", "-o", "clip.mp4", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(ListDirectory(folder).empty());
}

TEST(Recorder, RequestToEndWhileTheOptionsAreReadIsAnInterruption) {
  const std::string folder = FreshDirectory();
  const std::string greetingPath = folder + "/greeting";
  std::ofstream(greetingPath) << "Hi\n";
  // The request comes as the recorder opens the greeting file, delivered by the tracer then. The leak checker of a
  // sanitizer build cannot run under a tracer (it ends the program with an error of its own): it is off here.
  ChildProgram child = StartChild({"strace", "-f", "-o", "/dev/null", "-P", greetingPath, "-e", "trace=openat", "-e",
                                   "inject=openat:signal=TERM", recorder, "--greeting", greetingPath, "-o", "clip.mp4"},
                                  folder, {"-DISPLAY", "ASAN_OPTIONS=detect_leaks=0"});
  std::string rest;
  EXPECT_EQ(FinishChild(&child, &rest), 130) << rest;
  EXPECT_NE(rest.find("interrupted: nothing was written"), std::string::npos) << rest;
  EXPECT_EQ(ListDirectory(folder), std::vector<std::string>{"greeting"});
}

TEST(Recorder, FileNamesReachTheTerminalOnlyAsPrintableText) {
  const std::string folder = FreshDirectory();
  const struct {
    std::vector<std::string> args;
    std::string shown;
  } cases[] = {
      {{"--greeting", "\x1b]0;owned\x07.txt"}, "<U+001B>]0;owned<U+0007>.txt: cannot read the file"},
      {{"--\x1b[2J"}, "unknown option --<U+001B>[2J"},
      {{"-o", "blocker/\xE2\x80\xAE" "4pm.exe"}, "cannot write blocker/<U+202E>4pm.exe"},
  };
  std::ofstream(folder + "/blocker") << "not a folder\n";
  for (const auto& entry : cases) {
    std::vector<std::string> args = {"--frames", "1"};
    args.insert(args.end(), entry.args.begin(), entry.args.end());
    const ChildResult result = RunChild(With(args), folder, {"-DISPLAY"});
    EXPECT_NE(result.output.find(entry.shown), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("\xE2\x80\xAE"), std::string::npos) << result.output;
  }
}
