// The card written whole or not at all, able to run as the program it copies.
#pragma once
#include <string>

// Writes `bytes` to a hidden file beside `output`, gives it the permissions of `permissionsFrom` (so a program's
// copy can run), and renames it to `output`. 1 done; 0 with `problem` set and no file left behind, the output's
// old contents untouched; also when the program is asked to end meanwhile (its requests caught by the caller).
int WriteCardFile(const std::string& output, const std::string& bytes, const std::string& permissionsFrom,
                  std::string* problem);
