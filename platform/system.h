// Non-portable calls for code outside platform/: termination requests, file facts, the terminal, the process and
// the calendar, each written once per system (platform/posix/system.cpp, and beside each other backend).
#pragma once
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
