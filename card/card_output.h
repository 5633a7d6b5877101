// The card written whole or not at all, able to run as the program it copies.
#pragma once
#include <string>

enum CardWriting { cardWritten, cardNotWritten, cardNameTaken };

// Writes `bytes` to a hidden file beside `output`, gives it the permissions of `permissionsFrom` (so a program's
// copy can run), and renames it to `output`, replacing a file of that name only when `mayReplace`: else the name is
// claimed in one step, and cardNameTaken says a file has it (made meanwhile by another card maker, say). Unless
// written, no file is left behind and the output's old contents are untouched, `problem` saying why; also when the
// program is asked to end meanwhile (its requests caught by the caller).
CardWriting WriteCardFile(const std::string& output, bool mayReplace, const std::string& bytes,
                          const std::string& permissionsFrom, std::string* problem);
