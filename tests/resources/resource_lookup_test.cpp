// The resource lookup: the pictures the executable carries deflated are given back as the files in resources/,
// a deflated entry is inflated once, and one that will not inflate is missing.
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "tests/support/test_paths.h"

namespace {

// Reads the whole file from the source tree's resources/ directory; a file that cannot be opened
// gives an empty vector, which then cannot match a found entry's bytes.
std::vector<unsigned char> FileBytes(const std::string& name) {
  std::ifstream file(SourcePath("resources/" + name), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(ResourceLookup, PicturesStoredDeflatedAreGivenAsTheirFiles) {
  // Points the lookup at the embedded table, so entries left by an earlier UseResourceTable cannot
  // answer for these numbers.
  UseEmbeddedResources();
  const struct {
    int number;
    const char* file;
  } pictures[] = {{115, "115-glow.bmp"}, {122, "122-glyph-strip.bmp"}, {125, "125-glyph-strip-extra.bmp"}};
  int count = 0;
  // The raw table and its row count are read directly below, so the stored deflated size can be
  // checked against the file apart from what the lookup returns.
  const ResourceEntry* table = ResourceTable(&count);
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.file);
    const std::vector<unsigned char> file = FileBytes(picture.file);
    const ResourceEntry* entry = FindNumberedResource(resourceTypeBitmap, picture.number);
    ASSERT_NE(entry, nullptr);
    // The entry the lookup returns has inflatedSize 0: it is the inflated copy, while the table
    // row keeps the deflated size and the full length.
    EXPECT_EQ(entry->inflatedSize, 0u);
    ASSERT_EQ(std::vector<unsigned char>(entry->data, entry->data + entry->size), file);
    // A second lookup must return the very same pointer, so the inflation is done once and its
    // result kept for later calls.
    EXPECT_EQ(FindNumberedResource(resourceTypeBitmap, picture.number), entry) << "inflated once, then kept";
    int rows = 0;
    for (int i = 0; i < count; ++i)
      if (std::string(table[i].type) == resourceTypeBitmap && table[i].name == nullptr &&
          table[i].number == picture.number) {
        ++rows;
        EXPECT_EQ(table[i].inflatedSize, file.size());
        // For example, a 3000-byte picture must be carried in fewer than 750 bytes.
        EXPECT_LT(table[i].size * 4, file.size()) << "carried deflated, in less than a quarter of the bytes";
      }
    // Exactly one unnamed bitmap row per number; zero rows means the picture is stored under
    // another number or a name.
    EXPECT_EQ(rows, 1) << "the table's rows for the picture";
  }
}

TEST(ResourceLookup, AnEntryThatWillNotInflateIsMissing) {
  // 1000 repeated bytes deflate at level 9 to a short stream; XOR-ing its middle byte with 0x55
  // spoils the content but keeps the length, so entry 2 differs from entry 1 only in its bytes.
  const std::vector<unsigned char> text(1000, 'x');
  std::vector<unsigned char> packed(compressBound(uLong(text.size())));
  uLongf size = uLongf(packed.size());
  ASSERT_EQ(compress2(packed.data(), &size, text.data(), uLong(text.size()), 9), Z_OK);
  std::vector<unsigned char> broken(packed.begin(), packed.begin() + long(size));
  broken[size / 2] ^= 0x55;
  // Entry 3 is the good stream but records one byte more than it inflates to, so a length mismatch
  // must also count as a failed inflate.
  const ResourceEntry entries[] = {
      {resourceTypeBitmap, nullptr, 1, packed.data(), unsigned(size), unsigned(text.size())},
      {resourceTypeBitmap, nullptr, 2, broken.data(), unsigned(size), unsigned(text.size())},
      {resourceTypeBitmap, nullptr, 3, packed.data(), unsigned(size), unsigned(text.size() + 1)},  // says too much
  };
  UseResourceTable(entries, 3);
  const ResourceEntry* whole = FindNumberedResource(resourceTypeBitmap, 1);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(std::vector<unsigned char>(whole->data, whole->data + whole->size), text);
  EXPECT_EQ(FindNumberedResource(resourceTypeBitmap, 2), nullptr);
  EXPECT_EQ(FindNumberedResource(resourceTypeBitmap, 3), nullptr);
  // Restores the embedded table, because the table installed above is a local array that ends with
  // this test.
  UseEmbeddedResources();
}
