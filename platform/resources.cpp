// The resources the executable carries (pictures, icon, music, fonts), looked up by type and name or number.
#include "platform/resources.h"

#include <cstring>

#include "platform/bitmap_decode.h"

// Written by the build from the files in resources/ (see resources/CMakeLists.txt).
extern const ResourceEntry embeddedResources[];
extern const int embeddedResourceCount;

namespace {

const ResourceEntry* activeTable = embeddedResources;
int activeCount = -1;  // -1: the embedded table, whose size is read lazily (static initialisation order)

int ActiveCount() { return activeCount < 0 ? embeddedResourceCount : activeCount; }

bool SameType(const ResourceEntry& entry, const char* type) {
  return type != nullptr && std::strcmp(entry.type, type) == 0;
}

}  // namespace

const ResourceEntry* FindNamedResource(const char* type, const char* name) {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < ActiveCount(); ++i) {
    const ResourceEntry& entry = activeTable[i];
    if (SameType(entry, type) && entry.name != nullptr && std::strcmp(entry.name, name) == 0)
      return &entry;
  }
  return nullptr;
}

const ResourceEntry* FindNumberedResource(const char* type, int number) {
  for (int i = 0; i < ActiveCount(); ++i) {
    const ResourceEntry& entry = activeTable[i];
    if (SameType(entry, type) && entry.name == nullptr && entry.number == number) return &entry;
  }
  return nullptr;
}

const ResourceEntry* ResourceTable(int* count) {
  *count = ActiveCount();
  return activeTable;
}

void UseResourceTable(const ResourceEntry* entries, int count) {
  activeTable = entries;
  activeCount = count;
}

void UseEmbeddedResources() {
  activeTable = embeddedResources;
  activeCount = -1;
}

int LoadBitmapResource(int number, DecodedBitmap* bitmap) {
  const ResourceEntry* entry = FindNumberedResource(resourceTypeBitmap, number);
  return entry != nullptr && DecodeBitmapFile(entry->data, entry->size, bitmap);
}
