// The stored module rendered from memory by this build's libxmp, byte for byte what the Linux build renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/resources.h"
#include "tests/music/recorded_render.h"
#include "tests/support/libxmp_render.h"

namespace {

constexpr int mixRate = 44100;

// FNV-1a, 64 bits: enough to tell two renders apart, and the same on every system.
uint64_t Checksum(const void* data, size_t size) {
  uint64_t hash = 0xcbf29ce484222325u;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3u;
  return hash;
}

TEST(RecordedRender, TenSecondsOfTheStoredModuleMatchTheRecordedLinuxRender) {
  const ResourceEntry* module = FindNamedResource(resourceTypeNamedRawData, "MUSIC");
  ASSERT_NE(module, nullptr);
  const uint64_t moduleChecksum = Checksum(module->data, module->size);
  const std::vector<int16_t> pcm =
      RenderWithLibxmp(module->data, module->size, mixRate, long(mixRate) * recordedSeconds);
  const uint64_t pcmChecksum = Checksum(pcm.data(), pcm.size() * sizeof(int16_t));
  char record[200];
  std::snprintf(record, sizeof record,
                "recordedModuleSize = %u, recordedModuleChecksum = 0x%016llx, recordedPcmChecksum = 0x%016llx",
                module->size, static_cast<unsigned long long>(moduleChecksum),
                static_cast<unsigned long long>(pcmChecksum));
  ASSERT_TRUE(module->size == recordedModuleSize && moduleChecksum == recordedModuleChecksum)
      << "resources/music.xm changed since the render was recorded; after the Linux build passes every music "
         "test, record its render in tests/music/recorded_render.h: "
      << record;
  EXPECT_EQ(pcmChecksum, recordedPcmChecksum) << "this build renders the module differently: " << record;
  // The render is music, not silence: a checksum of zeros would match itself on both systems as well.
  int peak = 0;
  for (const int16_t sample : pcm) peak = std::max(peak, sample < 0 ? -int(sample) : int(sample));
  EXPECT_GT(peak, 1000);
}

}  // namespace
