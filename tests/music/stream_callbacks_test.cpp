// The stream callbacks over a resource: reads and seeks at the edges, and never a byte from outside it.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "music/music_stream.h"
#include "tests/support/resource_tables.h"

namespace {

// The ten-byte resource sits between other bytes, so that a read reaching outside it would show them.
const unsigned char backing[] = "xxxxxABCDEFGHIJyyyyy";
// Points at backing + 5, so the ten bytes are ABCDEFGHIJ, with x bytes before them and y bytes
// after.
const ResourceEntry tenBytes{resourceTypeNamedRawData, "TEN", 0, backing + 5, 10};
// The same bytes under the numeric raw-data type; the cases expect opening "NUMERIC" to give an
// empty stream.
const ResourceEntry numericallyTyped{resourceTypeRawData, "NUMERIC", 0, backing + 5, 10};

// One operation and what must hold after it; result and copied apply to reads only, position to
// both kinds of step.
struct Step {
  char operation;      // 'r': read `amount` bytes; 's': seek by `amount` from `origin`
  int32_t amount;
  int origin;
  int32_t result;      // what a read returns
  const char* copied;  // what a read leaves at the start of the buffer
  int32_t position;    // what tell says afterwards
};

struct StreamCase {
  const char* name;
  const char* resource;
  std::vector<Step> steps;
};
void PrintTo(const StreamCase& testCase, std::ostream* out) { *out << testCase.name; }

Step Read(int32_t size, int32_t result, const char* copied, int32_t position) {
  return {'r', size, 0, result, copied, position};
}
// A seek has no read result, and its empty copied string is never checked.
Step Seek(int32_t offset, int origin, int32_t position) { return {'s', offset, origin, 0, "", position}; }

// Positions clamp to [0, 10]: in SeekFromTheEnd, -3 from the end lands on 10 - 3 = 7, and a read
// of 5 there returns the 3 bytes HIJ and ends at 10; in ExtremeOffsetsAndSizes, INT32_MAX forward
// from 5 lands on 10 and INT32_MIN lands on 0 rather than wrapping.
const StreamCase streamCases[] = {
    {"ReadPastTheEnd", "TEN", {Read(17, 10, "ABCDEFGHIJ", 10), Read(4, 0, "", 10)}},
    {"ReadExactlyWhatIsLeft", "TEN", {Seek(4, 0, 4), Read(6, 6, "EFGHIJ", 10), Read(1, 0, "", 10)}},
    {"ReadInPieces", "TEN", {Read(3, 3, "ABC", 3), Read(3, 3, "DEF", 6)}},
    {"SeekFromTheStart", "TEN", {Seek(7, 0, 7), Read(2, 2, "HI", 9)}},
    {"SeekFromTheCurrentPosition", "TEN", {Seek(10, 0, 10), Seek(-5, 1, 5), Read(1, 1, "F", 6)}},
    {"SeekFromTheEnd", "TEN", {Seek(0, 2, 10), Seek(-3, 2, 7), Read(5, 3, "HIJ", 10)}},
    {"SeekPastTheEndLandsOnTheEnd", "TEN",
     {Seek(110, 0, 10), Seek(4, 0, 4), Seek(7, 1, 10), Seek(1, 2, 10), Read(1, 0, "", 10)}},
    {"UnknownOriginLeavesThePosition", "TEN", {Seek(4, 0, 4), Seek(2, 7, 4), Seek(2, -1, 4)}},
    {"SeekBeforeTheStartLandsOnTheStart", "TEN",
     {Seek(-4, 0, 0), Read(3, 3, "ABC", 3), Seek(-20, 1, 0), Seek(-11, 2, 0), Read(2, 2, "AB", 2)}},
    {"NegativeSizeCopiesNothing", "TEN",
     {Seek(2, 0, 2), Read(-5, 0, "", 2), Read(INT32_MIN, 0, "", 2), Read(0, 0, "", 2)}},
    {"ExtremeOffsetsAndSizes", "TEN",
     {Seek(5, 0, 5), Seek(INT32_MAX, 1, 10), Seek(INT32_MIN, 1, 0), Seek(INT32_MAX, 2, 10),
      Seek(INT32_MIN, 2, 0), Seek(3, 0, 3), Read(INT32_MAX, 7, "DEFGHIJ", 10)}},
    {"MissingResourceIsAnEmptyStream", "NOPE", {Read(17, 0, "", 0), Seek(5, 0, 0), Seek(0, 2, 0)}},
    {"NumericTypeIsNotTheNamedType", "NUMERIC", {Read(17, 0, "", 0), Seek(3, 1, 0)}},
};

class StreamCallbacks : public testing::TestWithParam<StreamCase> {};

TEST_P(StreamCallbacks, FollowTheSteps) {
  PlantResource(tenBytes);
  PlantResource(numericallyTyped);
  // Even a missing resource yields a non-zero handle; the NOPE and NUMERIC cases then read it as
  // an empty stream.
  const uint32_t handle = MusicStreamOpen(GetParam().resource);
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(MusicStreamTell(handle), 0);
  int number = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(++number));
    if (step.operation == 'r') {
      char buffer[32];
      // Dots fill the buffer so that any byte written past the returned count shows up as a
      // difference.
      std::memset(buffer, '.', sizeof buffer);
      EXPECT_EQ(MusicStreamRead(buffer, step.amount, handle), step.result);
      // The expected buffer is the copied text followed by dots up to 32 bytes, e.g. "ABC" then 29
      // dots.
      const std::string expected = step.copied + std::string(sizeof buffer - std::strlen(step.copied), '.');
      EXPECT_EQ(std::string(buffer, sizeof buffer), expected);
    } else {
      // The origin is passed as signed char, so the unknown origins 7 and -1 reach the callback as
      // those values.
      MusicStreamSeek(handle, step.amount, static_cast<signed char>(step.origin));
    }
    EXPECT_EQ(MusicStreamTell(handle), step.position);
  }
  MusicStreamClose(handle);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamCallbacks, testing::ValuesIn(streamCases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(StreamCallbacks, EachOpenHasItsOwnPositionUntilClosed) {
  PlantResource(tenBytes);
  const uint32_t first = MusicStreamOpen("TEN");
  const uint32_t second = MusicStreamOpen("TEN");
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  ASSERT_NE(first, second);
  MusicStreamSeek(first, 6, 0);
  char buffer[4] = {};
  // Reading through the second handle starts at 0, not at the first handle's position of 6.
  EXPECT_EQ(MusicStreamRead(buffer, 2, second), 2);
  EXPECT_EQ(std::string(buffer, 2), "AB");
  EXPECT_EQ(MusicStreamTell(first), 6);
  MusicStreamClose(first);
  // A closed or never-opened handle reads nothing and moves nothing.
  EXPECT_EQ(MusicStreamRead(buffer, 2, first), 0);
  // A closed handle's tell is 0.
  EXPECT_EQ(MusicStreamTell(first), 0);
  // Handle 0 is never returned by an open, as the assertions above require, so it serves as a
  // never-opened handle.
  MusicStreamSeek(0, 3, 0);
  MusicStreamClose(0);
  // Closing the first handle left the second at 2, where its read ended.
  EXPECT_EQ(MusicStreamTell(second), 2);
  MusicStreamClose(second);
}

}  // namespace
