// Test support: the recorder and FFmpeg's tools run as child processes, with their output read back.
#include "tests/capture/child_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

ChildProgram StartChild(const std::vector<std::string>& args, const std::string& directory,
                        const std::vector<std::string>& environment, bool keepErrors) {
  int pipeEnds[2] = {-1, -1};
  // A failed pipe gives a program with pid -1 and output -1, and no child is started.
  if (pipe(pipeEnds) != 0) return ChildProgram{-1, -1, {}};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (keepErrors) {
      dup2(pipeEnds[1], STDERR_FILENO);
    } else {
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDERR_FILENO);
    }
    // Once dup2 has copied the write end onto standard output, both original ends are closed so
    // that the started program inherits no extra descriptor for the pipe.
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // Exit codes follow the shell's custom: 126 when the directory cannot be entered, 127 when the
    // program cannot be run.
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
    for (const std::string& change : environment) {
      // A leading '-' marks a removal: "-DISPLAY" unsets DISPLAY.
      if (change.rfind('-', 0) == 0) {
        unsetenv(change.c_str() + 1);
      } else {
        const size_t equals = change.find('=');
        // Splits at the first '=', so "ASAN_OPTIONS=detect_leaks=0" sets ASAN_OPTIONS to
        // "detect_leaks=0".
        setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
      }
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // execvp searches PATH when argv[0] has no slash, so "timeout" and "strace" are found.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // The parent drops its write end so that reading meets end of file once the child's side is
  // closed.
  close(pipeEnds[1]);
  return ChildProgram{pid, pipeEnds[0], {}};
}

bool ReadChildLine(ChildProgram* child, std::string* line) {
  for (;;) {
    // A read can bring several lines or part of one: after reading "a.mp4\nb." this returns
    // "a.mp4" and keeps "b." pending.
    const size_t newline = child->pending.find('\n');
    if (newline != std::string::npos) {
      *line = child->pending.substr(0, newline);
      child->pending.erase(0, newline + 1);
      return true;
    }
    char buffer[4096];
    const ssize_t got = read(child->output, buffer, sizeof buffer);
    // At end of file a last piece without a newline stays pending, for FinishChild to hand over.
    if (got <= 0) return false;
    child->pending.append(buffer, size_t(got));
  }
}

int FinishChild(ChildProgram* child, std::string* rest) {
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(child->output, buffer, sizeof buffer)) > 0) child->pending.append(buffer, size_t(got));
  close(child->output);
  if (rest != nullptr) *rest = child->pending;
  int status = 0;
  waitpid(child->pid, &status, 0);
  // A child killed by SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

ChildResult RunChild(const std::vector<std::string>& args, const std::string& directory,
                     const std::vector<std::string>& environment) {
  ChildProgram child = StartChild(args, directory, environment);
  ChildResult result{};
  result.status = FinishChild(&child, &result.output);
  return result;
}

long StreamChild(const std::vector<std::string>& args, size_t blockBytes,
                 const std::function<void(const unsigned char*)>& block) {
  ChildProgram child = StartChild(args, "", {}, false);
  std::vector<unsigned char> piece(blockBytes);
  size_t filled = 0;
  long pieces = 0;
  for (;;) {
    // Reading into the unfilled tail joins a piece split across reads: with 12-byte pieces, reads
    // of 8 and 8 bytes pass one piece and keep 4 bytes.
    const ssize_t got = read(child.output, piece.data() + filled, blockBytes - filled);
    if (got <= 0) break;
    filled += size_t(got);
    if (filled == blockBytes) {
      block(piece.data());
      ++pieces;
      filled = 0;
    }
  }
  FinishChild(&child, nullptr);
  return pieces;
}

std::string FreshDirectory() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterized test names contain '/', which would otherwise nest directories.
  std::replace(name.begin(), name.end(), '/', '-');
  const std::filesystem::path directory = std::filesystem::current_path() / "scratch" / name;
  // Leftovers of an earlier run are removed, so each test starts empty.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  return directory;
}

std::vector<std::string> ListDirectory(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
