// The resources the executable carries, where Windows keeps them: the module's own resource section, found with
// FindResourceA and read in place through LoadResource and LockResource.
#include "platform/resources.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/win32/packed_dib.h"
#include "platform/windows_names.h"

namespace {

// The resource script types the TrueType fonts TTF, because FONT is its keyword for the old raster fonts.
constexpr const char* fontTypeInScript = "TTF";

// Entries handed out keep their place for the whole run, like the resource bytes they point at; so do the
// texts they name.
std::deque<ResourceEntry> foundEntries;
std::deque<std::string> entryTexts;
std::vector<ResourceEntry> moduleTable;  // every resource of the module, listed on first request
bool moduleTableListed = false;

const ResourceEntry* testTable = nullptr;
int testCount = -1;  // -1: the module's own resources

const char* KeepText(const char* text) {
  for (const std::string& kept : entryTexts)
    if (kept == text) return kept.c_str();
  entryTexts.emplace_back(text);
  return entryTexts.back().c_str();
}

const char* ScriptType(const char* type) { return std::strcmp(type, resourceTypeFont) == 0 ? fontTypeInScript : type; }
const char* ContractType(const char* type) { return std::strcmp(type, fontTypeInScript) == 0 ? resourceTypeFont : type; }

bool SameText(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

// The module's resource of that type (contract spelling) and name or "#number"; null when it has none.
const ResourceEntry* FindInModule(const char* type, const char* name, int number) {
  for (const ResourceEntry& entry : foundEntries)
    if (SameText(entry.type, type) && (name != nullptr ? SameText(entry.name, name)
                                                        : entry.name == nullptr && entry.number == number))
      return &entry;
  // A name of the form "#n" is resource number n to every resource function.
  char numbered[16];
  std::snprintf(numbered, sizeof numbered, "#%d", number);
  HRSRC found = FindResourceA(nullptr, name != nullptr ? name : numbered, ScriptType(type));
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return nullptr;
  foundEntries.push_back(ResourceEntry{KeepText(type), name != nullptr ? KeepText(name) : nullptr, number,
                                       static_cast<const unsigned char*>(bytes), unsigned(SizeofResource(nullptr, found))});
  return &foundEntries.back();
}

const ResourceEntry* FindInTable(const char* type, const char* name, int number) {
  for (int i = 0; i < testCount; ++i) {
    const ResourceEntry& entry = testTable[i];
    if (!SameText(entry.type, type)) continue;
    if (name != nullptr ? SameText(entry.name, name) : entry.name == nullptr && entry.number == number)
      return &entry;
  }
  return nullptr;
}

// A resource type or name as the enumeration hands it over: a number below 65536, or a text.
std::string ResourceId(const char* id) {
  if (!IS_INTRESOURCE(id)) return id;
  char numbered[16];
  std::snprintf(numbered, sizeof numbered, "#%u", unsigned(uintptr_t(id)));
  return numbered;
}

BOOL CALLBACK ListName(HMODULE, LPCSTR type, LPSTR name, LONG_PTR) {
  const std::string typeText = ResourceId(type);
  const char* contractType = ContractType(typeText.c_str());
  const ResourceEntry* entry = IS_INTRESOURCE(name) ? FindInModule(contractType, nullptr, int(uintptr_t(name)))
                                                    : FindInModule(contractType, name, 0);
  if (entry != nullptr) moduleTable.push_back(*entry);
  return TRUE;
}

BOOL CALLBACK ListType(HMODULE module, LPSTR type, LONG_PTR) {
  EnumResourceNamesA(module, type, ListName, 0);
  return TRUE;
}

}  // namespace

const ResourceEntry* FindNamedResource(const char* type, const char* name) {
  if (type == nullptr || name == nullptr) return nullptr;
  return testCount >= 0 ? FindInTable(type, name, 0) : FindInModule(type, name, 0);
}

const ResourceEntry* FindNumberedResource(const char* type, int number) {
  if (type == nullptr) return nullptr;
  return testCount >= 0 ? FindInTable(type, nullptr, number) : FindInModule(type, nullptr, number);
}

const ResourceEntry* ResourceTable(int* count) {
  if (testCount >= 0) {
    *count = testCount;
    return testTable;
  }
  if (!moduleTableListed) {
    moduleTableListed = true;
    EnumResourceTypesA(nullptr, ListType, 0);
  }
  *count = int(moduleTable.size());
  return moduleTable.data();
}

void UseResourceTable(const ResourceEntry* entries, int count) {
  testTable = entries;
  testCount = count < 0 ? 0 : count;
}

void UseEmbeddedResources() {
  testTable = nullptr;
  testCount = -1;
}

int LoadBitmapResource(int number, DecodedBitmap* bitmap) {
  const ResourceEntry* entry = FindNumberedResource(resourceTypeBitmap, number);
  if (entry == nullptr || entry->size < 2) return 0;
  // The module holds packed DIBs; a bitmap file (one a test planted) starts with its "BM" file header.
  if (entry->data[0] == 'B' && entry->data[1] == 'M') return DecodeBitmapFile(entry->data, entry->size, bitmap);
  return DecodePackedDib(entry->data, entry->size, bitmap);
}
