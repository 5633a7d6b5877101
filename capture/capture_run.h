// One recording from start to end: the scene offscreen, its sound track, the video file and the picture.
#pragma once

struct CaptureOptions;

inline constexpr int captureDone = 0;
inline constexpr int captureFailed = 1;
inline constexpr int captureBadOptions = 2;
inline constexpr int captureInterrupted = 130;

// Records as the options say and returns the exit status. Reports on standard error; names the files
// written on standard output. A recording that fails or is interrupted leaves no file behind.
int RunCapture(const CaptureOptions& options);
