// Test support: the real display window (windowed 800x600, GL context current) and pixels read back from it.
#include "tests/support/gl_harness.h"

#include <cstdio>
#include <cstring>

#include "app/shell.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/window_system.h"
#include "scene/scene_host.h"

int OpenGlHarness(GlHarness* harness) {
  std::memset(harness, 0, sizeof *harness);
  // Every scene drawn on a harness starts as in a fresh process, whatever tests ran before in this one.
  ResetSceneToStart();
  if (!StartWindowSystem()) return 0;
  harness->classInfo = WindowClassInfo{displayClassName};
  PrepareDisplayRecord(&harness->record, &harness->keys, &harness->classInfo, "test", 0);
  UnregisterWindowClass(displayClassName);  // a harness opened earlier in the same process may have left it
  if (!RegisterDisplayClass(&harness->classInfo)) return 0;
  return CreateDisplayWindow(&harness->record);
}

void CloseGlHarness(GlHarness* harness) {
  DestroyDisplayWindow(&harness->record);
  UnregisterWindowClass(displayClassName);
}

Rgb Frame::At(int x, int yFromBottom) const {
  const size_t i = (size_t(yFromBottom) * size_t(width) + size_t(x)) * 3;
  return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
}

Frame ReadBackBuffer() {
  Frame frame;
  frame.width = displayWidth;
  frame.height = displayHeight;
  frame.rgb.resize(size_t(frame.width) * size_t(frame.height) * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
  return frame;
}

void PassOpeningDelay() { SetTestTickCount(sceneStartTick + 3001u); }

void SaveFrame(const Frame& frame, const char* path) {
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6\n%d %d\n255\n", frame.width, frame.height);
  for (int row = frame.height - 1; row >= 0; --row)
    std::fwrite(frame.rgb.data() + size_t(row) * size_t(frame.width) * 3, 1, size_t(frame.width) * 3, file);
  std::fclose(file);
}
