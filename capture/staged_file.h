// A file written under a temporary name beside its final place and renamed there only once it is complete.
#pragma once
#include <string>

struct StagedFile {
  std::string finalPath;
  std::string workPath;  // hidden, in the same directory, so that the rename cannot cross file systems
};

void StageFile(StagedFile* file, const std::string& path);
// Renames the work file to its final name, replacing what was there. 1 done; 0 with `failure` set.
int CommitStagedFile(StagedFile* file, std::string* failure);
// Removes the work file if there is one; the final path is never touched.
void DiscardStagedFile(StagedFile* file);
