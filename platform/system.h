// Non-portable calls for code outside platform/: termination requests, file facts, the terminal, the process and
// the calendar, each written once per system (platform/posix/system.cpp, and beside each other backend).
#pragma once
#include <cstdio>
#include <ctime>

// Makes sure standard input, output and error are open (on the null device where they were closed), so that no
// file the program opens later takes their place and receives its messages. Call it before anything else.
void OpenStandardStreams();

// From now on every request from outside to end the program (an interrupt, termination, hang-up or quit signal,
// a user or timer signal, a reader of its output gone, a console's close) is noted instead of ending it;
// TerminationRequested tells whether one came. A file grown past the size limit is a write error, not an end.
void CatchTerminationRequests();
// The number the system gave the first request not yet taken (nonzero); 0 when none came. Safe to poll at any time.
int TerminationRequested();

// What the file system knows of a path.
struct FileFacts {
  int exists;       // 1 when there is anything at the path
  int isFolder;     // 1 for a folder
  long long bytes;  // a file's size; 0 for anything else
};
// 1 with the facts; 0 (and every fact 0) when the path leads nowhere or cannot be asked about.
int ReadFileFacts(const char* path, FileFacts* facts);

// Which file a path leads to, following links: two spellings of one file give the same device and node.
struct FileIdentity {
  int isRegular;  // 1 for a file of data; 0 for a folder, a device, a pipe or a socket
  int isFolder;
  unsigned long long device, node;
};
// 1 with the identity; 0 when nothing is at the path (or it cannot be asked about).
int ReadFileIdentity(const char* path, FileIdentity* identity);

// How opening a file to read it went.
enum FileOpening {
  fileOpened,     // a file of data, open
  fileIsFolder,   // refused: a folder
  fileIsNotData,  // refused: a device, a pipe or a socket (on Windows also a name the system keeps for a device)
  fileNotOpened,  // the system's error number says why
};
// Opens a file of data to be read (in binary). What is at the path is looked at before it is opened and again
// once it is open (the path may lead elsewhere meanwhile), and the opening never waits: a pipe without a writer,
// a terminal or a serial port is refused, never read. With fileOpened, `*stream` is the open file; else it is null,
// and with fileNotOpened `*error` is the errno number.
FileOpening OpenFileToRead(const char* path, std::FILE** stream, int* error);
// Makes a new, empty file to be written (in binary); a file there already, of any kind, is never opened
// (EEXIST). The stream, or null with `*error` the errno number. Until KeepNewFile, a program ended from outside
// meanwhile takes the file with it where the system can see to that (Windows, and Wine when a file size limit
// ends it); elsewhere the caller catches the requests to end and removes it.
std::FILE* CreateNewFile(const char* path, int* error);
// Lets the file made by CreateNewFile outlive the program, before its stream is closed. 1 done, 0 with `*error`.
int KeepNewFile(std::FILE* stream, int* error);
// Gives the file at `from` the name `to` in the same folder, only when no file has that name: the name is claimed
// in one step, so that of two programs claiming it at once one gets it and the other is told (EEXIST). 1 done;
// 0 with `*error` the errno number and the file still at `from`.
int RenameToNewName(const char* from, const char* to, int* error);
// Removes a file; 1 done, 0 when it cannot be removed.
int RemoveFile(const char* path);

// The program's arguments as UTF-8, whatever the system's code page: on Windows they are read again from the wide
// command line (the ANSI ones lose every character outside the code page); elsewhere they stay as given. The
// strings live as long as the program.
void ReadProgramArguments(int* argc, char*** argv);

// 1 when standard error is a terminal, where text can be redrawn in place.
int StandardErrorIsTerminal();
// 1 when standard output is a terminal, where text is read by a person rather than by a program.
int StandardOutputIsTerminal();

// The running process's number, unique among the processes running now.
long ReadProcessId();

// The moment broken down into the UTC calendar; 1, or 0 when the system cannot represent it.
int ReadUtcTime(std::time_t moment, std::tm* utc);

// Sets an environment variable of this process, replacing any value it had; 1, or 0 on failure.
int SetEnvironmentValue(const char* name, const char* value);
