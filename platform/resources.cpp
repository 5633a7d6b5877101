// The resources the executable carries (pictures, icon, music, fonts), looked up by type and name or number.
#include "platform/resources.h"

#include <zlib.h>

#include <cstring>
#include <list>
#include <mutex>
#include <vector>

#include "platform/bitmap_decode.h"

// Written by the build from the files in resources/ (see resources/CMakeLists.txt).
extern const ResourceEntry embeddedResources[];
extern const int embeddedResourceCount;

namespace {

const ResourceEntry* activeTable = embeddedResources;
int activeCount = -1;  // -1: the embedded table, whose size is read lazily (static initialisation order)

int ActiveCount() { return activeCount < 0 ? embeddedResourceCount : activeCount; }

// A deflated entry's bytes, inflated on its first lookup and kept for the run, found again by the deflated bytes'
// place and both sizes.
struct InflatedEntry {
  ResourceEntry deflated;
  ResourceEntry entry;
  std::vector<unsigned char> bytes;
};

const ResourceEntry* Inflated(const ResourceEntry* entry) {
  if (entry == nullptr || entry->inflatedSize == 0) return entry;
  static std::mutex guard;  // the recorder's lanes may look resources up at once
  static std::list<InflatedEntry> kept;
  const std::lock_guard<std::mutex> lock(guard);
  for (const InflatedEntry& known : kept)
    if (known.deflated.data == entry->data && known.deflated.size == entry->size &&
        known.deflated.inflatedSize == entry->inflatedSize)
      return &known.entry;
  std::vector<unsigned char> bytes(entry->inflatedSize);
  uLongf size = uLongf(bytes.size());
  if (uncompress(bytes.data(), &size, entry->data, uLong(entry->size)) != Z_OK || size != bytes.size())
    return nullptr;
  InflatedEntry& added = kept.emplace_back(InflatedEntry{*entry, *entry, std::move(bytes)});
  added.entry.data = added.bytes.data();
  added.entry.size = unsigned(added.bytes.size());
  added.entry.inflatedSize = 0;
  return &added.entry;
}

bool SameType(const ResourceEntry& entry, const char* type) {
  return type != nullptr && std::strcmp(entry.type, type) == 0;
}

}  // namespace

const ResourceEntry* FindNamedResource(const char* type, const char* name) {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < ActiveCount(); ++i) {
    const ResourceEntry& entry = activeTable[i];
    if (SameType(entry, type) && entry.name != nullptr && std::strcmp(entry.name, name) == 0)
      return Inflated(&entry);
  }
  return nullptr;
}

const ResourceEntry* FindNumberedResource(const char* type, int number) {
  for (int i = 0; i < ActiveCount(); ++i) {
    const ResourceEntry& entry = activeTable[i];
    if (SameType(entry, type) && entry.name == nullptr && entry.number == number) return Inflated(&entry);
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
