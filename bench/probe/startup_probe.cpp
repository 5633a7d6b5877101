// Start-up probe, preloaded into the real program: notes the moment SDL first does each step of a start.
// The program itself is unchanged; each hook passes the call on to SDL and writes one line to WG_PROBE_LOG:
// "<event> <milliseconds since the exec in WG_PROBE_EXEC_NS>".
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

FILE* probeLog = nullptr;
long long execNanoseconds = 0;
long long swapCount = 0;
long long lastSwapNanoseconds = 0;
bool videoNoted = false, paintNoted = false, displayNoted = false, contextNoted = false, shownNoted = false;
SDL_Window* displayWindow = nullptr;

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000ll + now.tv_nsec;
}

void Note(const char* event) {
  if (probeLog == nullptr) return;
  std::fprintf(probeLog, "%s %.3f\n", event, double(NowNanoseconds() - execNanoseconds) / 1e6);
  std::fflush(probeLog);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void ProbeLoaded() {
  const char* path = std::getenv("WG_PROBE_LOG");
  const char* exec = std::getenv("WG_PROBE_EXEC_NS");
  if (path == nullptr || exec == nullptr) return;
  probeLog = std::fopen(path, "w");
  execNanoseconds = std::atoll(exec);
  Note("libraries-loaded");  // every shared library is mapped and relocated; main has not run yet
}

__attribute__((destructor)) void ProbeUnloaded() {
  if (probeLog == nullptr) return;
  std::fprintf(probeLog, "swaps %lld\n", swapCount);
  std::fprintf(probeLog, "last-frame-swapped %.3f\n", double(lastSwapNanoseconds - execNanoseconds) / 1e6);
  Note("exit");
  std::fclose(probeLog);
  probeLog = nullptr;
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  static auto real = Real<int (*)(Uint32)>("SDL_InitSubSystem");
  const int result = real(flags);
  if ((flags & SDL_INIT_VIDEO) && !videoNoted) {
    videoNoted = true;
    Note("video-started");
  }
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  if (!paintNoted) {
    paintNoted = true;
    Note("launcher-painted");
  }
  return result;
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static auto real = Real<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow");
  if ((flags & SDL_WINDOW_OPENGL) && !displayNoted) {
    displayNoted = true;
    Note("display-window-requested");  // the launcher has returned Run: the display window is next
  }
  SDL_Window* window = real(title, x, y, w, h, flags);
  if ((flags & SDL_WINDOW_OPENGL) && displayWindow == nullptr) displayWindow = window;
  return window;
}

extern "C" void SDL_ShowWindow(SDL_Window* window) {
  static auto real = Real<void (*)(SDL_Window*)>("SDL_ShowWindow");
  real(window);
  if (window == displayWindow && displayWindow != nullptr && !shownNoted) {
    shownNoted = true;
    Note("display-window-shown");  // context current, window mapped: InitScene is next
  }
}

extern "C" SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
  static auto real = Real<SDL_GLContext (*)(SDL_Window*)>("SDL_GL_CreateContext");
  SDL_GLContext context = real(window);
  if (!contextNoted) {
    contextNoted = true;
    Note("context-created");
  }
  return context;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  lastSwapNanoseconds = NowNanoseconds();
  if (++swapCount == 1) Note("first-frame-swapped");
  // Every 32nd frame, so that a driver can count the frames of any stretch of the run.
  if (swapCount % 32 == 0) Note(("frames-" + std::to_string(swapCount)).c_str());
}
