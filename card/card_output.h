// The card written safely: never over one of its inputs or anything but a regular file, and whole or not at all.
#pragma once
#include <string>
#include <vector>

// 1 when `output` may be written: it is not one of `inputs` (under any name) and, if it exists, is a regular file.
// 0 with `problem` saying why not.
int CheckCardOutput(const std::string& output, const std::vector<std::string>& inputs, std::string* problem);

// Writes `bytes` to a hidden file beside `output`, gives it the permissions of `permissionsFrom` (so a program's
// copy can run), and renames it to `output`. 1 done; 0 with `problem` set and no file left behind, the output's
// old contents untouched. An interrupt or termination meanwhile removes the hidden file too.
int WriteCardFile(const std::string& output, const std::string& bytes, const std::string& permissionsFrom,
                  std::string* problem);
