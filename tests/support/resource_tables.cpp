// Test support: the embedded resources with one taken away or replaced, for the failure paths.
#include "tests/support/resource_tables.h"

#include <cstring>

namespace {

// The copy the program is pointed at once a test hides or plants anything; every change re-points
// the program with UseResourceTable, because erasing or appending may move its storage.
std::vector<ResourceEntry> table;

bool Matches(const ResourceEntry& entry, const char* type, int number, const char* name) {
  if (std::strcmp(entry.type, type) != 0) return false;
  // A named entry is matched only by its name and an unnamed one only by its number, so hiding
  // number 100 leaves a named resource of the same type alone.
  if (name != nullptr) return entry.name != nullptr && std::strcmp(entry.name, name) == 0;
  return entry.name == nullptr && entry.number == number;
}

void CopyCurrent() {
  int count = 0;
  const ResourceEntry* current = ResourceTable(&count);
  // If the program already reads this copy, earlier hides and plants stay; otherwise the copy
  // starts again from what the program sees now, for example after UseEmbeddedResources().
  if (current == table.data()) return;
  table.assign(current, current + count);
}

}  // namespace

void HideResource(const char* type, int number, const char* name) {
  CopyCurrent();
  std::erase_if(table, [&](const ResourceEntry& entry) { return Matches(entry, type, number, name); });
  UseResourceTable(table.data(), int(table.size()));
}

void PlantResource(const ResourceEntry& entry) {
  CopyCurrent();
  std::erase_if(table, [&](const ResourceEntry& known) {
    return Matches(known, entry.type, entry.number, entry.name);
  });
  table.push_back(entry);
  UseResourceTable(table.data(), int(table.size()));
}
