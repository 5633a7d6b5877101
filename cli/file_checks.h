// The command-line tools' files checked before anything is read or written: inputs that can be read to their end,
// and outputs that harm no other file when they are written beside their place and renamed into it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The longest name of one file that the usual file systems take (ext4, XFS, Btrfs, tmpfs; NTFS in UTF-16 units).
inline constexpr size_t longestFileName = 255;

// 1 when every output can be written and then renamed into place without harm; 0 with `problem` saying why not.
// An output is refused when it is a folder, a device, a pipe or a socket (the rename would replace it by a file),
// when its name is longer than a file system takes (the rename would fail once all the work is done), when it is
// an input (which it would replace), and when two outputs are one file under two spellings (the second rename
// would replace the first, and a failure's clean-up would take the user's file with it). Files are told apart by
// what the system says they are, never by their names, which a system may read in more ways than one (links;
// on Windows, trailing dots and spaces, and letter case).
int CheckOutputFiles(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs,
                     std::string* problem);

// 0 with `problem` set when something is at `path` that is not a file of data (a pipe, which would wait for a
// writer without end; a device; a folder); 1 otherwise, also when nothing is there, which the reader then reports.
int CheckInputFile(const std::string& path, std::string* problem);
