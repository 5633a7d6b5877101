// The setup launcher: the skinned start window in which the user picks the video mode, runs or exits.
#pragma once

// What RunLauncher answers.
inline constexpr int launcherRunFullscreen = 1;
inline constexpr int launcherRunWindowed = 2;
inline constexpr int launcherExit = 3;
inline constexpr int launcherFailed = -1;

int RunLauncher();
