// The demo the card maker copies when it is not told which: the wintergreet installed or unpacked beside it, or
// the web page that came with it.
#pragma once
#include <string>

// The path of the wintergreet beside this tool (found from how it was started, through the PATH if need be); 1
// done, 0 with `problem` saying where it looked.
int FindNeighbourProgram(const char* startedAs, std::string* path, std::string* problem);

// The path of the page that came with this tool: wintergreet.html beside it (the Windows zip) or in the
// installation's share/wintergreet (the Debian package); 1 done, 0 with `problem` saying where it looked.
int FindNeighbourPage(const char* startedAs, std::string* path, std::string* problem);
