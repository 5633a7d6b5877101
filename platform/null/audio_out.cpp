// The null backend's sound output: there is no device, so none opens and no feed starts.
#include "platform/audio_out.h"

int OpenAudioOut(int) { return 0; }
int AudioOutIsOpen() { return 0; }
int StartAudioFeed(AudioRender, void*) { return 0; }
void StopAudioFeed() {}
void CloseAudioOut() {}

// A device that never opened has taken nothing, and never will: a wait for more ends at once.
long long AudioOutFramesTaken() { return 0; }
int WaitForAudioOutFrames(long long frames, int) { return frames <= 0; }
