// Non-portable calls for code outside platform/, on POSIX systems.
#include "platform/system.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace {

volatile sig_atomic_t requestedTermination = 0;

void NoteTerminationRequest(int signalNumber) {
  if (requestedTermination == 0) requestedTermination = signalNumber;
}

}  // namespace

void CatchTerminationRequests() {
  struct sigaction action = {};
  action.sa_handler = NoteTerminationRequest;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) sigaction(signalNumber, &action, nullptr);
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

int StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1 ? 1 : 0; }

long ReadProcessId() { return long(getpid()); }

int ReadUtcTime(std::time_t moment, std::tm* utc) { return gmtime_r(&moment, utc) != nullptr ? 1 : 0; }

int SetEnvironmentValue(const char* name, const char* value) { return setenv(name, value, 1) == 0 ? 1 : 0; }
