// Frame probe, preloaded into the real program by the pacing test: notes every buffer swap on the clock the
// program paces by, the moment the music starts (the first frame of the scene) and every frame-rate text the
// overlay prints. Each hook passes the call on unchanged and writes one line to WG_FRAME_LOG:
//   "swap <n> <ns>", "music <swaps so far>", "overlay <text> <swaps so far>".
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/gl.h"

namespace {

FILE* frameLog = nullptr;
long long swaps = 0;

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void ProbeLoaded() {
  if (const char* path = std::getenv("WG_FRAME_LOG")) frameLog = std::fopen(path, "w");
}

__attribute__((destructor)) void ProbeUnloaded() {
  if (frameLog != nullptr) std::fclose(frameLog);
  frameLog = nullptr;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);  // the clock the frame loop spaces its frames by
  if (frameLog != nullptr)
    std::fprintf(frameLog, "swap %lld %lld\n", ++swaps, (long long)now.tv_sec * 1000000000ll + now.tv_nsec);
}

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* wanted,
                                                 SDL_AudioSpec* obtained, int allowedChanges) {
  static auto real = Real<SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int)>(
      "SDL_OpenAudioDevice");
  if (frameLog != nullptr) std::fprintf(frameLog, "music %lld\n", swaps);  // inside the scene's first frame
  return real(device, capture, wanted, obtained, allowedChanges);
}

extern "C" void glCallLists(GLsizei count, GLenum type, const GLvoid* lists) {
  static auto real = Real<void (*)(GLsizei, GLenum, const GLvoid*)>("glCallLists");
  real(count, type, lists);
  constexpr char overlayStart[] = " FPS :";
  const auto* text = static_cast<const char*>(lists);
  if (frameLog != nullptr && type == GL_UNSIGNED_BYTE && count > GLsizei(sizeof overlayStart - 1) &&
      std::strncmp(text, overlayStart, sizeof overlayStart - 1) == 0)
    std::fprintf(frameLog, "overlay %.*s %lld\n", int(count - GLsizei(sizeof overlayStart - 1)),
                 text + sizeof overlayStart - 1, swaps);
}
