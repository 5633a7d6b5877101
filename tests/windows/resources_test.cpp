// The Windows resources as the Win32 API finds them and as the Win32 backend hands them to the program: module,
// pictures, icon, fonts, manifest and version.
#include "platform/windows_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap_decode.h"
#include "platform/memory_bitmap.h"
#include "platform/resources.h"
#include "resources/version.h"
#include "tests/support/resource_tables.h"
#include "tests/support/test_paths.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr WORD manifestType = 24;  // RT_MANIFEST
constexpr WORD firstManifest = 1;

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(file), {}};
}

// The bytes of a resource of this executable, found and locked as the program will; empty when missing.
Bytes LockedResource(const char* name, const char* type) {
  HRSRC found = FindResourceA(nullptr, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const unsigned char* bytes = static_cast<const unsigned char*>(LockResource(loaded));
  return bytes == nullptr ? Bytes{} : Bytes(bytes, bytes + SizeofResource(nullptr, found));
}

Bytes EntryBytes(const ResourceEntry* entry) {
  return entry == nullptr ? Bytes{} : Bytes(entry->data, entry->data + entry->size);
}

TEST(WindowsResources, TheModuleIsStoredUnderTheTypeNamedRtRcdata) {
  const Bytes module = LockedResource("MUSIC", "RT_RCDATA");
  const Bytes file = ReadWholeFile(SourcePath("resources/music.xm"));
  ASSERT_GT(file.size(), 60u);
  EXPECT_EQ(module, file);
  // The numeric raw-data type is a different type: the program would not find its music there.
  EXPECT_EQ(FindResourceA(nullptr, "MUSIC", MAKEINTRESOURCEA(10)), nullptr);
}

// The backend reads the module in place: the bytes the stream callbacks see are the locked resource itself.
TEST(WindowsResources, TheBackendFindsTheModuleInPlaceAndOnlyUnderItsNamedType) {
  const ResourceEntry* module = FindNamedResource(resourceTypeNamedRawData, "MUSIC");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(EntryBytes(module), ReadWholeFile(SourcePath("resources/music.xm")));
  HRSRC found = FindResourceA(nullptr, "MUSIC", "RT_RCDATA");
  EXPECT_EQ(module->data, LockResource(LoadResource(nullptr, found)));
  EXPECT_EQ(FindNamedResource(resourceTypeNamedRawData, "MUSIC"), module) << "an entry keeps its place";
  EXPECT_EQ(FindNamedResource(resourceTypeRawData, "MUSIC"), nullptr);
  EXPECT_EQ(FindNamedResource(resourceTypeNamedRawData, "NOSUCHSONG"), nullptr);
  EXPECT_EQ(FindNamedResource(resourceTypeNamedRawData, nullptr), nullptr);
}

// Every picture the backend decodes is the picture of its file: same size, depth and rows.
TEST(WindowsResources, TheBackendDecodesEachPictureAsItsFile) {
  const struct {
    int number;
    const char* file;
  } pictures[] = {{100, "100-launcher-skin"},       {115, "115-glow"},        {116, "116-wall-ahead"},
                  {117, "117-wall-behind"},         {118, "118-wall-right"},  {119, "119-wall-left"},
                  {120, "120-banner-merry-christmas"}, {121, "121-billboard-santa"}, {122, "122-glyph-strip"},
                  {123, "123-star"},                {124, "124-banner-happy-new-year"},
                  {125, "125-glyph-strip-extra"}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.file);
    const Bytes file = ReadWholeFile(SourcePath(std::string("resources/") + picture.file + ".bmp"));
    DecodedBitmap expected{}, loaded{};
    ASSERT_EQ(DecodeBitmapFile(file.data(), file.size(), &expected), 1);
    ASSERT_EQ(LoadBitmapResource(picture.number, &loaded), 1);
    EXPECT_EQ(loaded.width, expected.width);
    EXPECT_EQ(loaded.height, expected.height);
    EXPECT_EQ(loaded.bitsPerPixel, expected.bitsPerPixel);
    ASSERT_EQ(loaded.stride, expected.stride);
    EXPECT_EQ(std::memcmp(loaded.bits, expected.bits, size_t(expected.stride) * size_t(expected.height)), 0);
  }
  DecodedBitmap missing{};
  EXPECT_EQ(LoadBitmapResource(101, &missing), 0) << "the icon is no bitmap resource";
  EXPECT_EQ(LoadBitmapResource(99, &missing), 0);
}

// The table lists what the module holds, so that a test can take one resource away; the lookups then follow it.
TEST(WindowsResources, TheTableListsTheModuleAndATestTableStandsInForIt) {
  int count = 0;
  const ResourceEntry* table = ResourceTable(&count);
  int bitmaps = 0, fonts = 0, modules = 0;
  for (int i = 0; i < count; ++i) {
    bitmaps += std::strcmp(table[i].type, resourceTypeBitmap) == 0 ? 1 : 0;
    fonts += std::strcmp(table[i].type, resourceTypeFont) == 0 ? 1 : 0;
    modules += std::strcmp(table[i].type, resourceTypeNamedRawData) == 0 && table[i].name != nullptr &&
                       std::strcmp(table[i].name, "MUSIC") == 0
                   ? 1
                   : 0;
  }
  EXPECT_EQ(bitmaps, 12);
  EXPECT_EQ(fonts, 2);
  EXPECT_EQ(modules, 1);

  HideResource(resourceTypeBitmap, 100);
  DecodedBitmap skin{};
  EXPECT_EQ(LoadBitmapResource(100, &skin), 0);
  EXPECT_EQ(LoadBitmapFromResources(100), nullptr);
  EXPECT_EQ(LoadBitmapResource(115, &skin), 1) << "the others stay";
  HideResource(resourceTypeNamedRawData, 0, "MUSIC");
  EXPECT_EQ(FindNamedResource(resourceTypeNamedRawData, "MUSIC"), nullptr);
  UseEmbeddedResources();
  EXPECT_EQ(LoadBitmapResource(100, &skin), 1);
  MemoryBitmap* bitmap = LoadBitmapFromResources(100);
  EXPECT_NE(bitmap, nullptr);
  DeleteMemoryBitmap(bitmap);
}

// Every picture loads as a DIB section the size of the file's picture, with the file's pixel rows unchanged.
TEST(WindowsResources, ThePicturesLoadAsDibSectionsWithTheirOwnPixels) {
  for (const int number : {100, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125}) {
    SCOPED_TRACE("bitmap " + std::to_string(number));
    DecodedBitmap expected{};
    ASSERT_TRUE(LoadBitmapResource(number, &expected));
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), int(sizeof section));
    EXPECT_EQ(section.dsBm.bmWidth, expected.width);
    EXPECT_EQ(section.dsBm.bmHeight, expected.height);
    EXPECT_EQ(section.dsBm.bmBitsPixel, expected.bitsPerPixel);
    ASSERT_EQ(section.dsBm.bmWidthBytes, expected.stride);
    ASSERT_NE(section.dsBm.bmBits, nullptr);
    EXPECT_EQ(std::memcmp(section.dsBm.bmBits, expected.bits, size_t(expected.stride) * expected.height), 0);
    DeleteObject(bitmap);
  }
}

// Icon group 101 in the sizes windows ask for (32 and 64 from the drawn bitmaps, the rest from the theme PNGs).
TEST(WindowsResources, TheIconGroupLoadsAtEachSize) {
  for (const int size : {16, 32, 48, 64, 256}) {
    SCOPED_TRACE("icon size " + std::to_string(size));
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(101), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    ASSERT_NE(info.hbmColor, nullptr);
    BITMAP colour{};
    ASSERT_TRUE(GetObjectA(info.hbmColor, sizeof colour, &colour));
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

TEST(WindowsResources, TheFontsRegisterPrivatelyFromTheirBytes) {
  for (const char* name : {"LiberationMono-Bold", "LiberationSans-Bold"}) {
    SCOPED_TRACE(name);
    const Bytes font = LockedResource(name, "TTF");
    ASSERT_EQ(font, ReadWholeFile(std::string(WG_FONT_DIR "/") + name + ".ttf"));
    ASSERT_EQ(EntryBytes(FindNamedResource(resourceTypeFont, name)), font);
    DWORD added = 0;
    HANDLE registered = AddFontMemResourceEx(const_cast<unsigned char*>(font.data()), DWORD(font.size()), nullptr,
                                             &added);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(added, 1u);
    RemoveFontMemResourceEx(registered);
  }
}

TEST(WindowsResources, TheManifestNamesTheSupportedWindowsAndAwarenessOfTheSystemsDpi) {
  const Bytes bytes = LockedResource(MAKEINTRESOURCEA(firstManifest), MAKEINTRESOURCEA(manifestType));
  const std::string manifest(bytes.begin(), bytes.end());
  EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos);
  EXPECT_NE(manifest.find(">system</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
  EXPECT_NE(manifest.find("version=\"" WG_VERSION ".0\""), std::string::npos);
}

// What the manifest does to a process it starts (this test program carries it too): the common controls that
// draw its message boxes are version 6, which the system keeps side by side with the old ones (WinSxS).
TEST(WindowsResources, TheManifestGivesTheProcessCommonControls6) {
  HMODULE controls = LoadLibraryA("comctl32.dll");
  ASSERT_NE(controls, nullptr);
  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(controls, path, sizeof path), 0u);
  FreeLibrary(controls);
  std::string lower(path);
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(lower.find("\\winsxs\\"), std::string::npos) << path;
  EXPECT_NE(lower.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << path;
}

// The version information Explorer shows in the file's properties.
TEST(WindowsResources, TheVersionInformationNamesProductMakersVersionCopyrightAndLicences) {
  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
  auto text = [&](const char* key) {
    char* value = nullptr;
    UINT length = 0;
    const std::string query = std::string("\\StringFileInfo\\040904b0\\") + key;
    return VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && length > 0
               ? std::string(value)
               : std::string();
  };
  EXPECT_EQ(text("ProductName"), "Wintergreet");
  EXPECT_EQ(text("CompanyName"), "The Wintergreet developers");
  EXPECT_EQ(text("ProductVersion"), WG_VERSION);
  EXPECT_EQ(text("LegalCopyright"), WG_COPYRIGHT);
  EXPECT_NE(text("Comments").find("MIT licence"), std::string::npos);
  EXPECT_NE(text("Comments").find("Liberation fonts: the SIL Open Font License 1.1"), std::string::npos);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwProductVersionMS, DWORD(WG_VERSION_MAJOR << 16 | WG_VERSION_MINOR));
  EXPECT_EQ(fixed->dwProductVersionLS, DWORD(WG_VERSION_PATCH << 16));
}

}  // namespace
