// The resources the executable carries (pictures, icon, music, fonts), looked up by type and name or number.
#pragma once

// One resource: a named or numbered block of bytes of a given type. A numbered resource has no name.
struct ResourceEntry {
  const char* type;
  const char* name;
  int number;
  const unsigned char* data;
  unsigned size;
  unsigned inflatedSize = 0;  // 0: the bytes as they are; else `data` is zlib-deflated and inflates to this size
};

// Resource types. Numeric types are written "#n", as the platform they come from numbers them.
inline constexpr const char* resourceTypeBitmap = "#2";
inline constexpr const char* resourceTypeRawData = "#10";    // the predefined raw-data type
inline constexpr const char* resourceTypeNamedRawData = "RT_RCDATA";  // a type given by name
inline constexpr const char* resourceTypeIcon = "ICON";      // one entry per icon size
inline constexpr const char* resourceTypeFont = "FONT";      // TrueType files, by name

// The lookups give every entry inflated (once, on its first lookup, then kept for the run); null when an entry
// will not inflate, as for one that is missing.
// The first entry of the type with that name (a null name never matches); null when there is none.
const ResourceEntry* FindNamedResource(const char* type, const char* name);
// The first entry of the type with that number; null when there is none.
const ResourceEntry* FindNumberedResource(const char* type, int number);
// The whole table, for lookups that want every entry of a kind (the icon's sizes), as stored: a deflated entry
// is given inflated by the lookups above only.
const ResourceEntry* ResourceTable(int* count);

// Tests replace the table to take a resource away or to plant a broken one; the program never does.
void UseResourceTable(const ResourceEntry* entries, int count);
void UseEmbeddedResources();

struct DecodedBitmap;
// Bitmap resource `number` as the file stores it (rows bottom first); 1, or 0 when missing or unreadable.
int LoadBitmapResource(int number, DecodedBitmap* bitmap);
