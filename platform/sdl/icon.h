// The program's icon, from its icon resource, on an SDL window.
#pragma once
#include <SDL.h>

// Uses the largest size of the icon resource; a missing icon leaves the window's icon as it is.
void SetWindowIconFromResource(SDL_Window* window, int iconNumber);
