// The recorder's files checked against each other before anything is written: no output may be an input, another
// output, or something that is not a file.
#pragma once
#include <string>
#include <vector>

// 1 when every output can be written and then renamed into place without harm; 0 with `problem` saying why not.
// An output is refused when it is a device, a pipe or a socket (the rename would replace it by a file), when it
// is an input (which it would replace), and when two outputs are one file under two spellings (the second rename
// would replace the first, and a failure's clean-up would take the user's file with it). Folders are left to the
// writer, which names them itself.
int CheckOutputFiles(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs,
                     std::string* problem);
