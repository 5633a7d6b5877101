// resource_files.h -- the resource bitmaps of the program, by file name, written from one ArtworkSet.
#pragma once

#include <string>

#include "artwork.h"

int WriteResourceFiles(const std::string& folder, const ArtworkSet& art);
