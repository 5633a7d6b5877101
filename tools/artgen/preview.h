// preview.h -- PNG previews for judging the art: a contact sheet and composites of whole frames.
#pragma once

#include <string>

#include "artwork.h"

int WritePreviews(const std::string& folder, const ArtworkSet& art);
