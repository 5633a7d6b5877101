// The sound output: the default device in one fixed format, fed by a mixing thread of its own.
#pragma once

// Fills frameCount interleaved stereo frames of signed 16-bit samples; runs on the mixing thread.
using AudioRender = void (*)(void* source, short* frames, int frameCount);

// Opens the default output device for signed 16-bit stereo at exactly samplesPerSecond. An output still
// open is closed first. 1 when open; 0 when no device can be opened, and then nothing is left open.
// The device takes nothing until the first feed starts; from then on it pulls at its own pace until it is
// closed, silence whenever no feed runs.
int OpenAudioOut(int samplesPerSecond);
int AudioOutIsOpen();

// Starts the mixing thread, at the highest priority the system grants: from now on the device plays
// what `render` produces, from its first frame on. A feed already running is stopped first.
// 1 started; 0 without an open output or when the thread cannot be started.
int StartAudioFeed(AudioRender render, void* source);
// When it returns the mixing thread has ended and the device receives nothing but silence.
// Nothing happens when no feed runs.
void StopAudioFeed();
// Stops the feed, drops whatever sound is still waiting to be played and closes the device.
// Nothing happens when no output is open.
void CloseAudioOut();

// Tests wait on the device instead of on the clock: the frames it has taken from the mixer (sound and
// silence) since the output opened, and a wait for that count to reach `frames` (1; 0 on timeout).
long long AudioOutFramesTaken();
int WaitForAudioOutFrames(long long frames, int timeoutMilliseconds);
