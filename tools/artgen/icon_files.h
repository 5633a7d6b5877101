// icon_files.h -- the icon as desktop themes want it: a PNG for each usual size and one scalable SVG.
#pragma once

#include <string>

// Writes wintergreet-<size>.png for each size of the hicolor theme, and wintergreet.svg, into folder.
int WriteIconFiles(const std::string& folder);
