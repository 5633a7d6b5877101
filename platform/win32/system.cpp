// Non-portable calls for code outside platform/, on Windows.
#include "platform/system.h"

#include <io.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/windows_names.h"

namespace {

volatile LONG requestedTermination = 0;
DWORD watchingThread = 0;  // the thread that polls for the request

// Runs on a thread the system starts for the request. The numbers are the C runtime's for the same requests.
BOOL WINAPI NoteTerminationRequest(DWORD kind) {
  const LONG number = kind == CTRL_C_EVENT ? SIGINT : kind == CTRL_BREAK_EVENT ? SIGBREAK : SIGTERM;
  InterlockedCompareExchange(&requestedTermination, number, 0);
  // A main thread waiting for its next message (the launcher's, a minimised window's) looks at the request now.
  if (watchingThread != 0) PostThreadMessageA(watchingThread, WM_NULL, 0, 0);
  // The system ends the process as soon as this returns from a console's close, a log-off or a shut-down:
  // waiting here lets the main thread end the program its own way first (its exit ends this thread too).
  if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT) Sleep(INFINITE);
  return TRUE;
}

}  // namespace

// A program started without a console has no standard handles, and nothing takes their numbers: nothing to do.
void OpenStandardStreams() {}

void CatchTerminationRequests() {
  watchingThread = GetCurrentThreadId();
  SetConsoleCtrlHandler(NoteTerminationRequest, TRUE);
}

int TerminationRequested() { return int(requestedTermination); }

int ReadFileFacts(const char* path, FileFacts* facts) {
  *facts = FileFacts{0, 0, 0};
  WIN32_FILE_ATTRIBUTE_DATA found{};
  if (path == nullptr || path[0] == '\0' || !GetFileAttributesExA(path, GetFileExInfoStandard, &found)) return 0;
  facts->exists = 1;
  facts->isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
  if (!facts->isFolder) facts->bytes = (long long)found.nFileSizeHigh << 32 | found.nFileSizeLow;
  return 1;
}

int ReadFileIdentity(const char* path, FileIdentity* identity) {
  *identity = FileIdentity{0, 0, 0, 0};
  if (path == nullptr || path[0] == '\0') return 0;
  // Backup semantics lets a folder be opened too; nothing is read or written through the handle.
  const HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION found{};
  const BOOL known = GetFileInformationByHandle(file, &found);
  const DWORD type = GetFileType(file);
  CloseHandle(file);
  if (!known) return 0;
  identity->isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
  identity->isRegular = !identity->isFolder && type == FILE_TYPE_DISK ? 1 : 0;
  identity->device = found.dwVolumeSerialNumber;
  identity->node = (unsigned long long)found.nFileIndexHigh << 32 | found.nFileIndexLow;
  return 1;
}

int StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) ? 1 : 0; }

int StandardOutputIsTerminal() { return _isatty(_fileno(stdout)) ? 1 : 0; }

long ReadProcessId() { return long(GetCurrentProcessId()); }

int ReadUtcTime(std::time_t moment, std::tm* utc) { return gmtime_s(utc, &moment) == 0 ? 1 : 0; }

int SetEnvironmentValue(const char* name, const char* value) {
  // The C runtime keeps its own copy of the environment, which getenv reads; it passes the change on to Windows.
  return _putenv_s(name, value) == 0 ? 1 : 0;
}
