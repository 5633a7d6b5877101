// The null backend's fonts: there is no font renderer, so no font opens.
#include "platform/fonts.h"

PlatformFont* OpenEmbeddedFont(const char*, int) { return nullptr; }
void CloseFont(PlatformFont*) {}
int CountOpenFonts() { return 0; }
int RenderGlyphMask(PlatformFont*, int, GlyphMask*) { return 0; }
