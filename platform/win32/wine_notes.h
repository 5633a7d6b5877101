// What the Windows build tells a user who runs it under Wine about the screen's mode (wine_notes.cpp).
#pragma once

// Wine's version, as its ntdll tells it; null on Windows itself.
const char* WineVersion();

// A fullscreen mode switched to (1), or refused (0): what holds until the end, or what would let it be switched.
void NoteScreenModeSwitch(int width, int height, int bitsPerPixel, int switched);
