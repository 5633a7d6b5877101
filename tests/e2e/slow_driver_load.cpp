// Loaded into the real program (LD_PRELOAD): a GL driver that takes three seconds to load, as a cold disk or a busy
// machine makes Mesa's, and a watch on fork(), which SDL uses to draw a message box on X. Each fork says on
// standard error whether the driver was loading meanwhile: a copy forked while the loading thread held a lock
// (the memory allocator's, say) would wait for it forever.
#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>

namespace {

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::atomic<int> loadsUnderWay{0};

}  // namespace

// The question that makes GLX load the driver for a screen.
extern "C" Bool glXQueryExtension(Display* display, int* errorBase, int* eventBase) {
  ++loadsUnderWay;
  const timespec loading{3, 0};
  nanosleep(&loading, nullptr);
  const Bool answer = Real<Bool (*)(Display*, int*, int*)>("glXQueryExtension")(display, errorBase, eventBase);
  --loadsUnderWay;
  return answer;
}

extern "C" pid_t fork() {
  const char* line = loadsUnderWay > 0 ? "fork while the driver loads\n" : "fork with the driver at rest\n";
  if (write(STDERR_FILENO, line, std::strlen(line)) < 0) {
    // nothing to do: the report is only for the test
  }
  return Real<pid_t (*)()>("fork")();
}
