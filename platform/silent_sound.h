// A sound device that plays nothing, for programs that must not make a sound or cannot reach a real device.
#pragma once

// From now on the sound output opens SDL's silent driver, whatever the environment asks for. It takes sound
// at the pace of a real device and drops it. Call it before the first output is opened.
void UseSilentSoundDevice();
