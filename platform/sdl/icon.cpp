// The program's icon, from its icon resource, on an SDL window.
#include "platform/sdl/icon.h"

#include <cstring>

#include "platform/resources.h"

// Picks, among all icon entries with this number, the one with the most bytes as the largest size;
// a later entry replaces it only when strictly larger, so a tie keeps the first one found.
void SetWindowIconFromResource(SDL_Window* window, int iconNumber) {
  int count = 0;
  const ResourceEntry* table = ResourceTable(&count);
  const ResourceEntry* largest = nullptr;
  for (int i = 0; i < count; ++i) {
    const ResourceEntry& entry = table[i];
    if (std::strcmp(entry.type, resourceTypeIcon) == 0 && entry.number == iconNumber &&
        (largest == nullptr || entry.size > largest->size))
      largest = &entry;
  }
  if (largest == nullptr) return;
  // The bytes are read as a BMP, and the 1 has SDL close the memory stream; a failed decode leaves
  // the window's icon unchanged.
  SDL_Surface* icon = SDL_LoadBMP_RW(SDL_RWFromConstMem(largest->data, int(largest->size)), 1);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
