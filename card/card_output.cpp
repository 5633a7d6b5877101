// The card written safely: never over one of its inputs or anything but a regular file, and whole or not at all.
#include "card/card_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// The hidden file being written, for the signal handler; empty while there is none.
char pendingPath[4096];

extern "C" void RemovePendingAndExit(int signal) {
  if (pendingPath[0] != '\0') std::remove(pendingPath);  // unlink underneath: safe in a handler
  std::_Exit(128 + signal);
}

// A name beside the output that nothing has: random, so that two cards made at once into one folder never meet.
std::string HiddenNameBeside(const fs::path& output) {
  std::random_device random;
  std::error_code error;
  std::string path;
  do {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".card-%08x", unsigned(random()));
    std::string name = ".";
    name += output.filename().string();
    name += suffix;
    path = (output.parent_path() / name).string();
  } while (fs::exists(fs::symlink_status(path, error)));
  return path;
}

}  // namespace

int CheckCardOutput(const std::string& output, const std::vector<std::string>& inputs, std::string* problem) {
  std::error_code error;
  const fs::file_status status = fs::status(output, error);
  if (!fs::exists(status)) return 1;  // a new file, or a broken link, which the rename replaces
  if (!fs::is_regular_file(status)) {
    *problem = "cannot write the card to " + output + ": it is not a regular file";
    return 0;
  }
  for (const std::string& input : inputs) {
    if (fs::equivalent(output, input, error)) {
      *problem = "the card cannot be written over " + input + ", which it is made from; give another name with -o";
      return 0;
    }
  }
  return 1;
}

int WriteCardFile(const std::string& output, const std::string& bytes, const std::string& permissionsFrom,
                  std::string* problem) {
  const std::string hidden = HiddenNameBeside(fs::path(output));
  if (hidden.size() >= sizeof pendingPath) {
    *problem = "cannot write the card to " + output + ": the path is too long";
    return 0;
  }
  std::snprintf(pendingPath, sizeof pendingPath, "%s", hidden.c_str());
  void (*previousInterrupt)(int) = std::signal(SIGINT, RemovePendingAndExit);
  void (*previousTermination)(int) = std::signal(SIGTERM, RemovePendingAndExit);
  auto finish = [&](int result) {
    if (result == 0) std::remove(hidden.c_str());
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTermination);
    pendingPath[0] = '\0';
    return result;
  };

  // Never a file that is there already, whoever made it: "x" opens only a new one (where the C library honours it;
  // Windows' does not, and the name's check and randomness are what keep it apart).
  FILE* file = std::fopen(hidden.c_str(), "wbx");
  if (file == nullptr) {
    *problem = "cannot write the card to " + output + ": " + std::strerror(errno);
    pendingPath[0] = '\0';  // not ours to remove
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTermination);
    return 0;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) {
    *problem = "cannot write the card to " + output + ": " + std::strerror(written ? errno : writeError);
    return finish(0);
  }
  // Read, write and run as the program copied allows them; never a set-user-id or the like.
  constexpr fs::perms kept = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  std::error_code error;
  const fs::file_status source = fs::status(permissionsFrom, error);
  if (!error) fs::permissions(hidden, source.permissions() & kept, error);
  if (error) {
    *problem = "cannot give the card the permissions of " + permissionsFrom + ": " + error.message();
    return finish(0);
  }
  fs::rename(hidden, output, error);
  if (error) {
    *problem = "cannot write the card to " + output + ": " + error.message();
    return finish(0);
  }
  return finish(1);
}
