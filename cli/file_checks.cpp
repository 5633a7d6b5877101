// The command-line tools' files checked before anything is read or written.
#include "cli/file_checks.h"

#include <filesystem>

#include "cli/utf8_path.h"
#include "cli/whole_file.h"
#include "platform/system.h"

namespace {

// Where a path's last name is written: the folder it is in, as a file, and the name. Two outputs in one folder
// under one name are one file, whether the file is there yet or not.
struct Place {
  bool known;
  FileIdentity folder;
  std::string name;
};

Place PlaceOf(const std::string& path) {
  const std::filesystem::path whole = Utf8Path(path);
  const std::string folder = whole.has_parent_path() ? Utf8String(whole.parent_path()) : std::string(".");
  Place place{};
  place.name = Utf8String(whole.filename());
  place.known = ReadFileIdentity(folder.c_str(), &place.folder) == 1;
  return place;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) { return a.device == b.device && a.node == b.node; }

bool SamePlace(const Place& a, const Place& b) {
  return a.known && b.known && SameFile(a.folder, b.folder) && a.name == b.name;
}

// The same file by what is there now (hard links and symbolic links included), or by where it would go.
bool AreOneFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  FileIdentity fileA{}, fileB{};
  if (ReadFileIdentity(a.c_str(), &fileA) == 1 && ReadFileIdentity(b.c_str(), &fileB) == 1 && SameFile(fileA, fileB))
    return true;
  return SamePlace(PlaceOf(a), PlaceOf(b));
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

int CheckOutputFiles(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs,
                     std::string* problem) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    const std::string& output = outputs[i];
    FileIdentity found{};
    const bool there = ReadFileIdentity(output.c_str(), &found) == 1;
    if (there && found.isFolder) {
      *problem = "cannot write " + Quoted(output) + ": it is a folder; name a file";
      return 0;
    }
    if (there && !found.isRegular) {
      *problem = "cannot write " + Quoted(output) + ": it is a device, a pipe or a socket, not a file; the " +
                 "file is written beside it and renamed into place, which would replace it: name a file";
      return 0;
    }
    if (Utf8String(Utf8Path(output).filename()).size() > longestFileName) {
      *problem = "cannot write " + Quoted(output) + ": its name is longer than the " +
                 std::to_string(longestFileName) + " bytes a file system takes: give a shorter one";
      return 0;
    }
    for (const std::string& input : inputs) {
      if (AreOneFile(output, input)) {
        *problem = "cannot write " + Quoted(output) + ": it is " + Quoted(input) + ", which is read, and would be " +
                   "replaced: give the output another name";
        return 0;
      }
    }
    for (size_t j = 0; j < i; ++j) {
      if (AreOneFile(output, outputs[j])) {
        *problem = Quoted(outputs[j]) + " and " + Quoted(output) + " are the same file: every output needs a " +
                   "file of its own";
        return 0;
      }
    }
  }
  return 1;
}

int CheckInputFile(const std::string& path, std::string* problem) {
  FileIdentity found{};
  if (ReadFileIdentity(path.c_str(), &found) != 1 || found.isRegular) return 1;
  WholeFile refused{};
  refused.isFolder = found.isFolder != 0;
  *problem = RefusedFileProblem(path, refused);
  return 0;
}
