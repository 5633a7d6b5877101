// Non-portable calls for code outside platform/: termination requests, file facts, the terminal, the process and
// the calendar, each written once per system (platform/posix/system.cpp, and beside each other backend).
#pragma once
#include <ctime>

// From now on an interrupt, termination or hang-up request from outside (a signal, a console's close) is noted
// instead of ending the program; TerminationRequested tells whether one came.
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

// 1 when standard error is a terminal, where text can be redrawn in place.
int StandardErrorIsTerminal();

// The running process's number, unique among the processes running now.
long ReadProcessId();

// The moment broken down into the UTC calendar; 1, or 0 when the system cannot represent it.
int ReadUtcTime(std::time_t moment, std::tm* utc);

// Sets an environment variable of this process, replacing any value it had; 1, or 0 on failure.
int SetEnvironmentValue(const char* name, const char* value);
