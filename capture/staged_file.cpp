// A file written under a temporary name beside its final place and renamed there only once it is complete.
#include "capture/staged_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system.h"

namespace {

// The longest name of one file that the usual file systems take (ext4, XFS, Btrfs, tmpfs, NTFS in UTF-16 units).
constexpr size_t longestName = 255;

// Distinguishes names that are cut to the same beginning (FNV-1a).
std::string NameDigest(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ (unsigned char)c) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, "%08x", unsigned(hash));
  return text;
}

// The work file's name: the final name, hidden and marked, cut where it would be too long for the file system.
std::string WorkName(const std::string& name) {
  const std::string mark = std::string(".partial-").append(std::to_string(ReadProcessId()));
  std::string work = ".";
  if (work.size() + name.size() + mark.size() <= longestName) return work.append(name).append(mark);
  const std::string digest = std::string("~").append(NameDigest(name));
  size_t keep = longestName - work.size() - digest.size() - mark.size();
  while (keep > 0 && (name[keep] & 0xC0) == 0x80) --keep;  // not inside a UTF-8 character
  return work.append(name, 0, keep).append(digest).append(mark);
}

}  // namespace

void StageFile(StagedFile* file, const std::string& path) {
  file->finalPath = path;
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  file->workPath = directory + WorkName(name);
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
