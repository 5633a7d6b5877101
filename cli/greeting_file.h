// A greeting file read from disk and checked, as the card maker, the recorder and the build read one.
#pragma once
#include <string>

#include "scene/greeting_text.h"

// Reads the file whole, then checks and lays it out as ReadGreetingText does. 1 with `greeting` filled; 0 with
// `problem` saying why, starting with the file's name: also for a folder, a device or a pipe, which is never read.
int ReadGreetingFile(const std::string& path, GreetingText* greeting, std::string* problem);
