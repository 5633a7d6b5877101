// test_paths.h -- where a test finds the source tree and the build's programs: named by CTest when the test runs.
#pragma once

#include <cstdlib>
#include <string>

// No folder is compiled into a test, so that an object compiled in one clone serves every other clone from the
// compiler cache. CTest sets the variables for every test (tests/CMakeLists.txt). Started without CTest, the path
// names the missing variable ("$WG_SOURCE_DIR/resources/music.xm"), which the failing test then shows.
inline std::string TestFolderPath(const char* variable, const std::string& path) {
  const char* folder = std::getenv(variable);
  if (folder == nullptr || *folder == '\0') return std::string("$") + variable + "/" + path;
  return std::string(folder) + "/" + path;
}

// A file of the source tree, named from its root ("resources/music.xm").
inline std::string SourcePath(const std::string& path) { return TestFolderPath("WG_SOURCE_DIR", path); }

// A file of the build, named from its top folder ("wintergreet-capture").
inline std::string BuildPath(const std::string& path) { return TestFolderPath("WG_BUILD_DIR", path); }
