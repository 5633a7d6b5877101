// What a tool printed on standard output delivered, or said not to be: a full disk or a closed pipe is a failure
// a script must see, not a help or a version that silently went nowhere.
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

int FinishStandardOutput(const char* program) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 1;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program,
               errno != 0 ? std::strerror(errno) : "write error");
  return 0;
}
