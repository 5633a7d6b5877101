// Where a person aims in the launcher, from its window's top-left corner: the points every test that drives the
// launcher uses. The shell tests read them from this file too (tests/support/launcher_points.sh).
#pragma once

inline constexpr int launcherRunPoint[2] = {80, 128};
inline constexpr int launcherExitPoint[2] = {220, 128};
inline constexpr int launcherFullscreenPoint[2] = {150, 72};
inline constexpr int launcherWindowedPoint[2] = {150, 91};
