// The modal warning box over SDL: SDL's simple message box with no owner window and the warning icon.
#include <SDL.h>

#include <csignal>

#include "platform/backend_dialogs.h"
#include "platform/sdl/gl_preload_internal.h"
#include "platform/sdl/window_internal.h"

#if defined(__unix__)
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <new>
#endif

namespace {

#if defined(__unix__)
// On X, SDL draws the box in a forked copy of the program and waits for that copy without end, retrying the wait
// through every signal: a request to end the program would be held until somebody dismissed the box. While a box
// is up, such a request ends the copy, so that the wait returns, and is handed on to SDL once it has.
constexpr int endSignals[] = {SIGINT, SIGTERM};

// Shared with the copy: the copy's number, which it writes as it starts, and the signal of a request to end.
// Between them they close the gap between the fork and that write: whichever of the two is written second, its
// writer sees the other, and the copy ends.
struct BoxWatch {
  std::atomic<pid_t> process;
  std::atomic<int> endRequested;
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the watch is shared between processes, where only lock-free atomics work");
BoxWatch* watch = nullptr;
volatile sig_atomic_t boxShowing = 0;

// In the forked copy, as it starts.
void NoteBoxProcess() {
  if (boxShowing == 0 || watch == nullptr) return;
  watch->process = getpid();
  if (watch->endRequested != 0) _exit(1);
}

void EndBox(int signalNumber) {
  int none = 0;
  watch->endRequested.compare_exchange_strong(none, signalNumber);
  const pid_t box = watch->process;
  if (box > 0) kill(box, SIGKILL);
}

bool PrepareBoxWatch() {
  if (watch != nullptr) return true;
  void* page = mmap(nullptr, sizeof(BoxWatch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) return false;
  watch = new (page) BoxWatch{};
  pthread_atfork(nullptr, nullptr, NoteBoxProcess);
  return true;
}

int ShowBoxEndingOnRequest(const char* caption, const char* text) {
  if (!PrepareBoxWatch()) return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) == 0;
  struct sigaction before[2] = {};
  struct sigaction ending = {};
  ending.sa_handler = EndBox;
  sigemptyset(&ending.sa_mask);
  watch->process = 0;
  watch->endRequested = 0;
  boxShowing = 1;
  for (int i = 0; i < 2; ++i) sigaction(endSignals[i], &ending, &before[i]);
  // A request that came before the handlers above were in place (a moment after Run, while the display mode was
  // refused) waits in SDL's queue: no box then, and the request ends the program as it would have over a box.
  if (SessionEndRequested()) {
    for (int i = 0; i < 2; ++i) sigaction(endSignals[i], &before[i], nullptr);
    boxShowing = 0;
    return 1;
  }
  const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) == 0 ? 1 : 0;
  for (int i = 0; i < 2; ++i) sigaction(endSignals[i], &before[i], nullptr);
  boxShowing = 0;
  watch->process = 0;
  const int endRequested = watch->endRequested;
  if (endRequested == 0) return shown;
  // The request goes where it would have gone had no box been up: to SDL, which makes it the end of the session.
  raise(endRequested);
  return 1;
}
#else
int ShowBoxEndingOnRequest(const char* caption, const char* text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption, text, nullptr) == 0 ? 1 : 0;
}
#endif

}  // namespace

int ShowSystemWarningBox(const char* caption, const char* text) {
  AwaitGLDriverPreload();  // the box is drawn by a forked copy of the program: the loading thread must be done
  return ShowBoxEndingOnRequest(caption, text);
}
