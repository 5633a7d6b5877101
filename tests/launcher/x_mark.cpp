// Test tool: paints a rectangle of one colour straight into a window of another program, as X lets any client.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: x_mark WINDOW X Y WIDTH HEIGHT RRGGBB\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window window = std::strtoul(argv[1], nullptr, 0);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetForeground(display, gc, std::strtoul(argv[6], nullptr, 16));  // a 24-bit true-colour screen
  XFillRectangle(display, window, gc, std::atoi(argv[2]), std::atoi(argv[3]), unsigned(std::atoi(argv[4])),
                 unsigned(std::atoi(argv[5])));
  XFreeGC(display, gc);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
