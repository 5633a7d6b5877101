// The demo the card maker copies when it is not told which: the wintergreet installed or unpacked beside it, or
// the web page that came with it.
#include "card/neighbour_program.h"

#include <cstdlib>
#include <filesystem>

#include "cli/utf8_path.h"

namespace fs = std::filesystem;

namespace {

// The folder this tool was started from: the one named in its path, or the first on the PATH that holds it.
fs::path ToolFolder(const fs::path& startedAs) {
  if (startedAs.has_parent_path()) return startedAs.parent_path();
  const char* searchPath = std::getenv("PATH");
  const char separator = fs::path::preferred_separator == '/' ? ':' : ';';
  std::string folders = searchPath != nullptr ? searchPath : "";
  std::error_code error;
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(separator, start);
    if (end == std::string::npos) end = folders.size();
    const fs::path folder = Utf8Path(folders.substr(start, end - start));
    if (!folder.empty() && (fs::is_regular_file(folder / startedAs, error) ||
                            fs::is_regular_file(folder / Utf8Path(Utf8String(startedAs) + ".exe"), error)))
      return folder;
    start = end + 1;
  }
  return fs::path(".");
}

fs::path StartedAs(const char* startedAs) {
  return Utf8Path(startedAs != nullptr && *startedAs != '\0' ? startedAs : "wintergreet-card");
}

}  // namespace

int FindNeighbourProgram(const char* startedAs, std::string* path, std::string* problem) {
  const fs::path tool = StartedAs(startedAs);
  const fs::path folder = ToolFolder(tool);
  // wintergreet-card beside wintergreet, wintergreet-card.exe beside wintergreet.exe.
  std::error_code error;
  fs::path program = folder / Utf8Path("wintergreet" + Utf8String(tool.extension()));
  if (!fs::is_regular_file(program, error) && !tool.has_extension()) {
    const fs::path windowsProgram = folder / "wintergreet.exe";
    if (fs::is_regular_file(windowsProgram, error)) program = windowsProgram;
  }
  if (!fs::is_regular_file(program, error)) {
    *problem = "there is no wintergreet beside wintergreet-card (looked for " + Utf8String(program) +
               "); name the demo to copy with --from";
    return 0;
  }
  *path = Utf8String(program);
  return 1;
}

int FindNeighbourPage(const char* startedAs, std::string* path, std::string* problem) {
  const fs::path folder = ToolFolder(StartedAs(startedAs));
  // Unpacked from the zip, the page is beside the tool; installed, the tool is in PREFIX/bin and the page in
  // PREFIX/share/wintergreet. The system resolves the "..", after any link on the way (/bin is /usr/bin on Debian).
  const fs::path places[] = {folder / "wintergreet.html", folder / ".." / "share" / "wintergreet" / "wintergreet.html"};
  std::error_code error;
  for (const fs::path& page : places) {
    if (fs::is_regular_file(page, error)) {
      const fs::path resolved = fs::canonical(page, error);
      *path = Utf8String(error ? page : resolved);
      return 1;
    }
  }
  auto shown = [&error](const fs::path& page) {
    const fs::path resolved = fs::weakly_canonical(page, error);
    return Utf8String(error ? page : resolved);
  };
  *problem = "there is no wintergreet.html beside wintergreet-card or in its installation (looked for " +
             shown(places[0]) + " and " + shown(places[1]) + "); name the page to copy with --from";
  return 0;
}
