// The reference render the tests hold the music to: libxmp on its own, started and fed as the player kit does it.
#include "tests/support/libxmp_render.h"

#include <gtest/gtest.h>
#include <xmp.h>

std::vector<int16_t> RenderWithLibxmp(const unsigned char* module, size_t size, int rate, long frames) {
  std::vector<int16_t> samples(size_t(frames) * 2);
  xmp_context player = xmp_create_context();
  // libxmp does not write to the module; its interface only lacks the const.
  EXPECT_EQ(xmp_load_module_from_memory(player, const_cast<unsigned char*>(module), long(size)), 0);
  EXPECT_EQ(xmp_start_player(player, rate, 0), 0);
  EXPECT_EQ(xmp_play_buffer(player, samples.data(), int(samples.size() * sizeof(int16_t)), 0), 0);
  xmp_end_player(player);
  xmp_release_module(player);
  xmp_free_context(player);
  return samples;
}
