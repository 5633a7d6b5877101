// SDL key codes turned into the Windows virtual-key codes (0 to 255) the key table is indexed by.
#pragma once
#include <SDL.h>

// The virtual-key code, or -1 for a key that has none.
int VirtualKeyFromKeycode(SDL_Keycode key);
