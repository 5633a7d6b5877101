// Test support: the recorder and FFmpeg's tools run as child processes, with their output read back.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct ChildProgram {
  pid_t pid;
  int output;  // the child's standard output and error, merged unless told otherwise
  std::string pending;
};

// Starts args[0] (a path) in `directory` with the environment changed by `environment`: "NAME=value" sets,
// "-NAME" removes. With keepErrors false, standard error goes to /dev/null and only standard output is read.
ChildProgram StartChild(const std::vector<std::string>& args, const std::string& directory,
                        const std::vector<std::string>& environment = {}, bool keepErrors = true);
// The next line of output without its newline; false at the end of the output.
bool ReadChildLine(ChildProgram* child, std::string* line);
// Reads what is left, waits for the end and returns the exit status (128 + the signal for a killed child).
int FinishChild(ChildProgram* child, std::string* rest);

struct ChildResult {
  int status;
  std::string output;
};
ChildResult RunChild(const std::vector<std::string>& args, const std::string& directory,
                     const std::vector<std::string>& environment = {});

// Runs a child and hands its standard output to `block` in pieces of exactly `blockBytes` (a last short
// piece is dropped). Returns the number of whole pieces.
long StreamChild(const std::vector<std::string>& args, size_t blockBytes,
                 const std::function<void(const unsigned char*)>& block);

// A fresh empty directory under the test's working directory, named after the running test.
std::string FreshDirectory();
// The names in a directory, sorted; hidden ones included.
std::vector<std::string> ListDirectory(const std::string& directory);
