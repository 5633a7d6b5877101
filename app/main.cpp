// Wintergreet's entry point: start the window system, run the program, hand back its exit code.
#include <cstdio>

#include "app/greeting_card_block.h"
#include "app/shell.h"
#include "platform/gl_surface.h"
#include "platform/window_system.h"
#include "scene/greeting.h"

int main() {
  // The command line is not read: every setting is a constant and the launcher asks for the rest.
  ChooseGreeting(CarriedGreeting());  // a card's greeting, or the built-in one
  if (!StartWindowSystem()) return 1;
  StartGLDriverPreload();  // the launcher's time with its user hides the loading of the GL driver
  const int exitCode = RunProgram();
  StopGLDriverPreload();
  StopWindowSystem();
  return exitCode;
}
