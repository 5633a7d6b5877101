// A file the command-line tools read whole (a greeting, a list of greetings, the demo copied), by one set of rules.
#pragma once
#include <cstddef>
#include <string>

enum WholeFileResult {
  wholeFileRead,
  wholeFileRefused,     // a folder, a device, a pipe or a socket: never opened, or never read once it was
  wholeFileUnreadable,  // the system's reason is the error number
  wholeFileTooLarge,    // larger than the caller takes; read no further than that
};

struct WholeFile {
  std::string bytes;  // the whole file, with wholeFileRead
  int error;          // the errno number, with wholeFileUnreadable
  bool isFolder;      // with wholeFileRefused: a folder, not a device, a pipe or a socket
};

// Reads the file at `path`, of at most `largest` bytes. Only a file of data is read: anything else is refused
// without waiting, whatever it is (a pipe with no writer, a terminal, a serial port).
WholeFileResult ReadWholeFile(const std::string& path, size_t largest, WholeFile* file);

// Why a refused file is not read: "it is a folder, not a file", or the same of a device, a pipe or a socket.
std::string RefusedFileReason(const WholeFile& file);
// The tools' message for it: "cannot read 'PATH': " and the reason.
std::string RefusedFileProblem(const std::string& path, const WholeFile& file);
