// A sound device that plays nothing, for programs that must not make a sound or cannot reach a real device.
#include "platform/silent_sound.h"

#include "platform/system.h"

void UseSilentSoundDevice() {
  // SDL reads the driver's name when its audio starts, so the variable is enough; it overrides the user's.
  SetEnvironmentValue("SDL_AUDIODRIVER", "dummy");
}
