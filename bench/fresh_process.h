// Running one measurement in a forked child, so that it starts from a process with no SDL or GL state.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <type_traits>

template <typename Result>
int MeasureInFreshProcess(Result* result, void (*measure)(Result*)) {
  static_assert(std::is_trivially_copyable_v<Result>, "the result crosses a pipe as bytes");
  int ends[2];
  if (pipe(ends) != 0) return 0;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    Result measured{};
    measure(&measured);
    const ssize_t written = write(ends[1], &measured, sizeof measured);
    _exit(written == ssize_t(sizeof measured) ? 0 : 1);
  }
  close(ends[1]);
  Result received{};
  const ssize_t got = child > 0 ? read(ends[0], &received, sizeof received) : -1;
  close(ends[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  if (got != ssize_t(sizeof received) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  *result = received;
  return 1;
}
