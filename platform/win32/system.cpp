// Non-portable calls for code outside platform/, on Windows.
#include "platform/system.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/windows_names.h"

// The C runtime's own reading of the wide command line, which it does for a wmain.
struct _startupinfo;
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expandWildcards,
                              _startupinfo* startup);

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

// The errno number for what the system said, for messages worded as everywhere else.
int ErrorNumber(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    default:
      return EIO;
  }
}

// Names such as con, aux, nul, com1 or lpt1, with any extension and in any folder, lead to a device, not to a file
// there: the system's full name for them is the device's own, \\.\NAME.
bool NamesDevice(const std::wstring& path) {
  wchar_t full[1024];
  const DWORD length = GetFullPathNameW(path.c_str(), DWORD(sizeof full / sizeof full[0]), full, nullptr);
  const std::wstring devices = L"\\\\.\\";
  return length > devices.size() && length < sizeof full / sizeof full[0] && std::wstring(full, 4) == devices &&
         path.compare(0, 4, devices) != 0;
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
  if (path == nullptr || path[0] == '\0' || !GetFileAttributesExW(WideText(path).c_str(), GetFileExInfoStandard, &found))
    return 0;
  facts->exists = 1;
  facts->isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
  if (!facts->isFolder) facts->bytes = (long long)found.nFileSizeHigh << 32 | found.nFileSizeLow;
  return 1;
}

int ReadFileIdentity(const char* path, FileIdentity* identity) {
  *identity = FileIdentity{0, 0, 0, 0};
  if (path == nullptr || path[0] == '\0') return 0;
  // Backup semantics lets a folder be opened too; nothing is read or written through the handle.
  const HANDLE file = CreateFileW(WideText(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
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

FileOpening OpenFileToRead(const char* path, std::FILE** stream, int* error) {
  *stream = nullptr;
  *error = 0;
  const std::wstring wide = WideText(path);
  if (NamesDevice(wide)) return fileIsNotData;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    *error = ErrorNumber(GetLastError());
    return fileNotOpened;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fileIsFolder;
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = ErrorNumber(GetLastError());
    return fileNotOpened;
  }
  BY_HANDLE_FILE_INFORMATION found{};
  FileOpening kind = fileOpened;
  if (GetFileType(file) != FILE_TYPE_DISK) kind = fileIsNotData;
  else if (GetFileInformationByHandle(file, &found) && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    kind = fileIsFolder;
  const int opened = kind == fileOpened ? _open_osfhandle(intptr_t(file), _O_RDONLY | _O_BINARY) : -1;
  if (opened == -1) {
    CloseHandle(file);
    *error = kind == fileOpened ? EMFILE : 0;
    return kind == fileOpened ? fileNotOpened : kind;
  }
  *stream = _fdopen(opened, "rb");
  if (*stream == nullptr) {
    *error = errno;
    _close(opened);
    return fileNotOpened;
  }
  return fileOpened;
}

std::FILE* CreateNewFile(const char* path, int* error) {
  const std::wstring wide = WideText(path);
  *error = 0;
  if (NamesDevice(wide)) {
    *error = EEXIST;
    return nullptr;
  }
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    *error = ErrorNumber(GetLastError());
    return nullptr;
  }
  // Marked for deletion, the file goes when its handle closes, however the program ends: Wine's process is ended
  // by a file size limit's signal with no chance to remove it.
  FILE_DISPOSITION_INFO goes{TRUE};
  SetFileInformationByHandle(file, FileDispositionInfo, &goes, sizeof goes);
  const int made = _open_osfhandle(intptr_t(file), _O_WRONLY | _O_BINARY);
  std::FILE* stream = made != -1 ? _fdopen(made, "wb") : nullptr;
  if (stream == nullptr) {
    *error = EMFILE;
    if (made != -1) _close(made);
    else CloseHandle(file);
    DeleteFileW(wide.c_str());
  }
  return stream;
}

int KeepNewFile(std::FILE* stream, int* error) {
  const HANDLE file = HANDLE(_get_osfhandle(_fileno(stream)));
  FILE_DISPOSITION_INFO stays{FALSE};
  if (file != INVALID_HANDLE_VALUE && SetFileInformationByHandle(file, FileDispositionInfo, &stays, sizeof stays))
    return 1;
  *error = ErrorNumber(GetLastError());
  return 0;
}

int RenameToNewName(const char* from, const char* to, int* error) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails where the name is taken.
  if (MoveFileExW(WideText(from).c_str(), WideText(to).c_str(), 0)) return 1;
  *error = ErrorNumber(GetLastError());
  return 0;
}

int RemoveFile(const char* path) { return DeleteFileW(WideText(path).c_str()) ? 1 : 0; }

void ReadProgramArguments(int* argc, char*** argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  if (__wgetmainargs(&count, &wide, &environment, 0, nullptr) != 0 || wide == nullptr) return;
  arguments.clear();
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8Text(wide[i]));
  pointers.clear();
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = count;
  *argv = pointers.data();
}

int StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) ? 1 : 0; }

int StandardOutputIsTerminal() { return _isatty(_fileno(stdout)) ? 1 : 0; }

long ReadProcessId() { return long(GetCurrentProcessId()); }

int ReadUtcTime(std::time_t moment, std::tm* utc) { return gmtime_s(utc, &moment) == 0 ? 1 : 0; }

int SetEnvironmentValue(const char* name, const char* value) {
  // The C runtime keeps its own copy of the environment, which getenv reads; it passes the change on to Windows.
  return _putenv_s(name, value) == 0 ? 1 : 0;
}
