// The eleven scene textures, slot i loaded from bitmap resource 115 + i, and the date that picks the banner.
#pragma once
#include "platform/gl.h"

inline constexpr int sceneTextureCount = 11;
inline constexpr int firstSceneBitmap = 115;

// Slots, by what they show.
inline constexpr int glowSlot = 0;
inline constexpr int firstWallSlot = 1;  // slots 1 to 4: the panorama walls
inline constexpr int bannerSlot = 5;
inline constexpr int billboardSlot = 6;
inline constexpr int glyphStripSlot = 7;
inline constexpr int starSlot = 8;
inline constexpr int lateSeasonBannerSlot = 9;
inline constexpr int extraGlyphStripSlot = 10;  // the glyphs the stored strip has no cells for

extern GLuint SceneTextures[sceneTextureCount];
extern int sceneMonth;  // the UTC date read when the scene started
extern int sceneDay;

int LoadSceneTextures();  // 1 when all eleven bitmaps loaded
