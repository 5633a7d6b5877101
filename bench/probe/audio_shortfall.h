// Counts the sound device's pulls that found less mixed sound waiting than they asked for.
#pragma once

struct AudioShortfall {
  long long pulls;       // times the device asked for sound while a feed ran
  long long shortPulls;  // of them, times fewer frames were waiting than it asked for: a gap on a real device
  double longestPullMs;  // the longest time the program's device callback took
  double shortPullMs[8]; // how long the first short pulls took, waits for the mixer included
};

// Since the first sound output opened in this process (the bench's SDL_OpenAudioDevice wraps the callback),
// or since the last restart.
AudioShortfall ReadAudioShortfall();
void RestartAudioShortfall();
