// A file written under a hidden name beside its place and renamed there only once it is complete, so that a reader
// never finds half a file and a failure leaves the old one as it was. Once the program has been asked to end
// (platform/system.h: the caller catches the requests), a file is no longer written or put in place.
#pragma once
#include <string>

struct StagedFile {
  std::string finalPath;
  std::string workPath;  // hidden, in the same folder, so that the rename cannot cross file systems
};

void StageFile(StagedFile* file, const std::string& path);
// Writes `bytes` to the work file, which is made new: a file there already, whoever made it, is never written
// through. 1 done; 0 with `failure` saying why ("interrupted" when a request to end came first or meanwhile) and
// no work file left.
int WriteStagedFile(StagedFile* file, const std::string& bytes, std::string* failure);
// Renames the work file to its final name, replacing what was there. 1 done; 0 with `failure` saying why, also
// ("interrupted") when a request to end came first: an interrupted program puts nothing in place.
int CommitStagedFile(StagedFile* file, std::string* failure);
// The same for a name no file may have yet: it is claimed in one step, so that of two programs claiming it at
// once one gets it and the other is told (`taken`); a file of that name, whoever made it and when, is never replaced.
int CommitStagedFileAsNew(StagedFile* file, bool* taken, std::string* failure);
// Removes the work file if there is one; the final path is never touched.
void DiscardStagedFile(StagedFile* file);
