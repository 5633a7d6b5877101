// Non-portable calls for code outside platform/, on POSIX systems.
#include "platform/system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

volatile sig_atomic_t requestedTermination = 0;

void NoteTerminationRequest(int signalNumber) {
  if (requestedTermination == 0) requestedTermination = signalNumber;
}

}  // namespace

void OpenStandardStreams() {
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1) continue;
    // open takes the lowest free number, which is this one: the ones below are open by now.
    const int nowhere = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (nowhere != -1 && nowhere != stream) close(nowhere);
  }
}

void CatchTerminationRequests() {
  struct sigaction action = {};
  action.sa_handler = NoteTerminationRequest;
  sigemptyset(&action.sa_mask);
  // Each of these ends a process that does not catch it, leaving its half-written files behind. SIGPIPE comes
  // when whoever read the output has gone (`| head -1`); caught, the write fails instead, and the end is noted.
  for (int signalNumber :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU})
    sigaction(signalNumber, &action, nullptr);
  // Past the file size limit (`ulimit -f`) the write itself then fails, and the writer says so.
  signal(SIGXFSZ, SIG_IGN);
}

int TerminationRequested() { return int(requestedTermination); }

int ReadFileFacts(const char* path, FileFacts* facts) {
  *facts = FileFacts{0, 0, 0};
  struct stat found = {};
  if (path == nullptr || path[0] == '\0' || stat(path, &found) != 0) return 0;
  facts->exists = 1;
  facts->isFolder = S_ISDIR(found.st_mode) ? 1 : 0;
  facts->bytes = S_ISREG(found.st_mode) ? (long long)found.st_size : 0;
  return 1;
}

int ReadFileIdentity(const char* path, FileIdentity* identity) {
  *identity = FileIdentity{0, 0, 0, 0};
  struct stat found = {};
  if (path == nullptr || path[0] == '\0' || stat(path, &found) != 0) return 0;
  identity->isRegular = S_ISREG(found.st_mode) ? 1 : 0;
  identity->isFolder = S_ISDIR(found.st_mode) ? 1 : 0;
  identity->device = (unsigned long long)found.st_dev;
  identity->node = (unsigned long long)found.st_ino;
  return 1;
}

namespace {

FileOpening KindOf(const struct stat& found) {
  if (S_ISDIR(found.st_mode)) return fileIsFolder;
  return S_ISREG(found.st_mode) ? fileOpened : fileIsNotData;
}

}  // namespace

FileOpening OpenFileToRead(const char* path, std::FILE** stream, int* error) {
  *stream = nullptr;
  *error = 0;
  struct stat found = {};
  if (stat(path, &found) != 0) {
    *error = errno;
    return fileNotOpened;
  }
  if (KindOf(found) != fileOpened) return KindOf(found);
  // Not blocking: what was a file a moment ago may be a pipe or a terminal by now, and their opening can wait.
  const int opened = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (opened == -1) {
    *error = errno;
    return fileNotOpened;
  }
  if (fstat(opened, &found) != 0 || KindOf(found) != fileOpened) {
    *error = errno;
    close(opened);
    return *error != 0 ? fileNotOpened : KindOf(found);
  }
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  *stream = fdopen(opened, "rb");
  if (*stream == nullptr) {
    *error = errno;
    close(opened);
    return fileNotOpened;
  }
  return fileOpened;
}

std::FILE* CreateNewFile(const char* path, int* error) {
  const int made = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  std::FILE* stream = made != -1 ? fdopen(made, "wb") : nullptr;
  *error = stream == nullptr ? errno : 0;
  if (stream == nullptr && made != -1) close(made);
  return stream;
}

int KeepNewFile(std::FILE*, int*) { return 1; }

int RenameToNewName(const char* from, const char* to, int* error) {
#ifdef __linux__
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 1;
  *error = errno;
  if (*error != EINVAL && *error != ENOSYS) return 0;  // else a file system that cannot rename so
#endif
  // A second link is made only where no file has the name; the first is then let go.
  if (link(from, to) == 0) {
    unlink(from);
    return 1;
  }
  *error = errno;
  if (*error != EPERM && *error != ENOTSUP && *error != EOPNOTSUPP) return 0;
  // A file system without links either (FAT through FUSE, say): looked at only just before, the best it allows.
  struct stat there = {};
  if (lstat(to, &there) == 0) {
    *error = EEXIST;
    return 0;
  }
  if (rename(from, to) == 0) return 1;
  *error = errno;
  return 0;
}

int RemoveFile(const char* path) { return unlink(path) == 0 ? 1 : 0; }

void ReadProgramArguments(int*, char***) {}

int StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1 ? 1 : 0; }

int StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1 ? 1 : 0; }

long ReadProcessId() { return long(getpid()); }

int ReadUtcTime(std::time_t moment, std::tm* utc) { return gmtime_r(&moment, utc) != nullptr ? 1 : 0; }

int SetEnvironmentValue(const char* name, const char* value) { return setenv(name, value, 1) == 0 ? 1 : 0; }
