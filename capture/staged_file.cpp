// A file written under a temporary name beside its final place and renamed there only once it is complete.
#include "capture/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

void StageFile(StagedFile* file, const std::string& path) {
  file->finalPath = path;
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  file->workPath = directory + "." + name + ".partial-" + std::to_string(ReadProcessId());
}

int CommitStagedFile(StagedFile* file, std::string* failure) {
  if (std::rename(file->workPath.c_str(), file->finalPath.c_str()) != 0) {
    *failure = "cannot write " + file->finalPath + ": " + std::strerror(errno);
    return 0;
  }
  return 1;
}

void DiscardStagedFile(StagedFile* file) {
  if (!file->workPath.empty()) std::remove(file->workPath.c_str());
}
