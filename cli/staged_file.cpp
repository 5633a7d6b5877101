// A file written under a hidden name beside its place and renamed there only once it is complete.
#include "cli/staged_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "cli/file_checks.h"
#include "cli/utf8_path.h"
#include "platform/system.h"

namespace {

constexpr size_t writtenAtOnce = 1 << 20;  // a request to end is looked at between pieces of this size

// Distinguishes names that are cut to the same beginning (FNV-1a).
std::string NameDigest(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ (unsigned char)c) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, "%08x", unsigned(hash));
  return text;
}

// The work file's name: the final name, hidden and marked with the process and a random number (two runs at once
// into one folder never meet, nor a run and what an earlier one left), cut where it would be too long.
std::string WorkName(const std::string& name) {
  std::random_device random;
  char mark[48];
  std::snprintf(mark, sizeof mark, ".partial-%ld-%08x", ReadProcessId(), unsigned(random()));
  std::string work = ".";
  if (work.size() + name.size() + std::strlen(mark) <= longestFileName) return work.append(name).append(mark);
  const std::string digest = std::string("~").append(NameDigest(name));
  size_t keep = longestFileName - work.size() - digest.size() - std::strlen(mark);
  while (keep > 0 && (name[keep] & 0xC0) == 0x80) --keep;  // not inside a UTF-8 character
  return work.append(name, 0, keep).append(digest).append(mark);
}

std::string Interrupted() { return "interrupted"; }

}  // namespace

void StageFile(StagedFile* file, const std::string& path) {
  file->finalPath = path;
  const std::filesystem::path whole = Utf8Path(path);
  const std::filesystem::path work = Utf8Path(WorkName(Utf8String(whole.filename())));
  file->workPath = Utf8String(whole.has_parent_path() ? whole.parent_path() / work : work);
}

int WriteStagedFile(StagedFile* file, const std::string& bytes, std::string* failure) {
  if (TerminationRequested() != 0) {
    *failure = Interrupted();
    return 0;
  }
  int openError = 0;
  FILE* stream = CreateNewFile(file->workPath.c_str(), &openError);
  if (stream == nullptr) {
    *failure = std::strerror(openError);
    file->workPath.clear();  // not ours to remove
    return 0;
  }
  int writeError = 0;
  for (size_t at = 0; at < bytes.size() && writeError == 0 && TerminationRequested() == 0; at += writtenAtOnce) {
    const size_t piece = bytes.size() - at < writtenAtOnce ? bytes.size() - at : writtenAtOnce;
    errno = 0;  // what an earlier call left is no reason for this one
    if (std::fwrite(bytes.data() + at, 1, piece, stream) != piece) writeError = errno != 0 ? errno : EIO;
  }
  // Flushed and kept before it is closed: a failed flush leaves the file to go with its stream.
  errno = 0;
  if (writeError == 0 && TerminationRequested() == 0 && std::fflush(stream) != 0) writeError = errno != 0 ? errno : EIO;
  if (writeError == 0 && TerminationRequested() == 0) KeepNewFile(stream, &writeError);
  errno = 0;
  if (std::fclose(stream) != 0 && writeError == 0) writeError = errno != 0 ? errno : EIO;
  if (writeError != 0 || TerminationRequested() != 0) {
    *failure = writeError != 0 ? std::string(std::strerror(writeError)) : Interrupted();
    DiscardStagedFile(file);
    return 0;
  }
  return 1;
}

int CommitStagedFile(StagedFile* file, std::string* failure) {
  if (TerminationRequested() != 0) {
    *failure = Interrupted();
    return 0;
  }
  // The library's rename replaces the final file on every system (the C library's does not on Windows).
  std::error_code error;
  std::filesystem::rename(Utf8Path(file->workPath), Utf8Path(file->finalPath), error);
  if (error) {
    *failure = error.message();
    return 0;
  }
  file->workPath.clear();  // it is the final file now
  return 1;
}

int CommitStagedFileAsNew(StagedFile* file, bool* taken, std::string* failure) {
  *taken = false;
  if (TerminationRequested() != 0) {
    *failure = Interrupted();
    return 0;
  }
  int error = 0;
  if (!RenameToNewName(file->workPath.c_str(), file->finalPath.c_str(), &error)) {
    *taken = error == EEXIST;
    *failure = std::strerror(error);
    return 0;
  }
  file->workPath.clear();  // it is the final file now
  return 1;
}

void DiscardStagedFile(StagedFile* file) {
  if (!file->workPath.empty()) RemoveFile(file->workPath.c_str());
  file->workPath.clear();
}
