// The fonts the program carries, registered with GDI for this process alone: CreateFontA then finds them by their
// face names, whatever fonts the system has installed.
#include <cstring>
#include <vector>

#include "platform/resources.h"
#include "platform/win32/font_registry.h"
#include "platform/windows_names.h"

namespace {
std::vector<HANDLE> registeredFonts;
}

void RegisterEmbeddedFonts() {
  if (!registeredFonts.empty()) return;
  int count = 0;
  const ResourceEntry* table = ResourceTable(&count);
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(table[i].type, resourceTypeFont) != 0) continue;
    DWORD faces = 0;
    HANDLE font = AddFontMemResourceEx(const_cast<unsigned char*>(table[i].data), DWORD(table[i].size), nullptr, &faces);
    if (font != nullptr) registeredFonts.push_back(font);
  }
}

void UnregisterEmbeddedFonts() {
  for (HANDLE font : registeredFonts) RemoveFontMemResourceEx(font);
  registeredFonts.clear();
}
