// A file the command-line tools read whole, by one set of rules.
#include "cli/whole_file.h"

#include <cerrno>
#include <cstdio>

#include "platform/system.h"

// Reads in 64 KiB pieces until end of file or until more than `largest` bytes are held, so it may
// overshoot by one piece. For example, with largest 10 and a 70000-byte file, the first read gets
// 65536 bytes, the loop stops, and the answer is wholeFileTooLarge.
WholeFileResult ReadWholeFile(const std::string& path, size_t largest, WholeFile* file) {
  *file = WholeFile{};
  std::FILE* stream = nullptr;
  switch (OpenFileToRead(path.c_str(), &stream, &file->error)) {
    case fileOpened:
      break;
    case fileIsFolder:
      file->isFolder = true;
      return wholeFileRefused;
    case fileIsNotData:
      return wholeFileRefused;
    case fileNotOpened:
      return wholeFileUnreadable;
  }
  char buffer[65536];
  size_t got = 0;
  while (file->bytes.size() <= largest && (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
    file->bytes.append(buffer, got);
  // A stream error with errno left at 0 still counts as a failure, reported as EIO.
  file->error = std::ferror(stream) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(stream);
  if (file->error != 0) return wholeFileUnreadable;
  return file->bytes.size() > largest ? wholeFileTooLarge : wholeFileRead;
}

std::string RefusedFileReason(const WholeFile& file) {
  return std::string("it is ") + (file.isFolder ? "a folder" : "a pipe, a device or a socket") + ", not a file";
}

std::string RefusedFileProblem(const std::string& path, const WholeFile& file) {
  return "cannot read '" + path + "': " + RefusedFileReason(file);
}
