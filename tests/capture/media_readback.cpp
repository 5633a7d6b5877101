// Test support: what a recording holds, read back with FFmpeg's own tools, and the music as libxmp plays it.
#include "tests/capture/media_readback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "platform/resources.h"
#include "tests/capture/child_program.h"
#include "tests/support/libxmp_render.h"

// Runs ffprobe with one "key=value" line per fact. With an empty selector it asks for the
// container's duration, format name and its comment and title tags, which ffprobe prints under
// keys such as TAG:comment. Otherwise it asks for the chosen stream's facts. Lines without '=' are
// dropped.
std::map<std::string, std::string> ProbeFacts(const std::string& path, const std::string& stream) {
  std::vector<std::string> args = {"ffprobe", "-v", "error", "-of", "default=noprint_wrappers=1"};
  if (stream.empty()) {
    args.insert(args.end(), {"-show_entries", "format=duration,format_name:format_tags=comment,title"});
  } else {
    // -count_frames makes ffprobe decode the whole stream, so nb_read_frames is filled in, which
    // the plain header facts do not give.
    args.insert(args.end(), {"-count_frames", "-select_streams", stream, "-show_entries",
                             "stream=codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames,sample_rate,"
                             "channels,duration"});
  }
  args.push_back(path);
  const ChildResult result = RunChild(args, "");
  std::map<std::string, std::string> facts;
  std::istringstream lines(result.output);
  // Each line splits at its first '=', so a value that holds '=' stays whole: "r_frame_rate=60/1"
  // gives the key r_frame_rate and the value "60/1".
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) facts[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return facts;
}

std::vector<unsigned char> ReadPicture(const std::string& path) {
  std::vector<unsigned char> rgb;
  // The block size is pictureBytes, so only an 800×600 picture arrives as one block. Each full
  // block overwrites the last, and when no full block arrives the result stays empty.
  StreamChild({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
              pictureBytes, [&](const unsigned char* bytes) { rgb.assign(bytes, bytes + pictureBytes); });
  return rgb;
}

long DecodePictures(const std::string& path, long count,
                    const std::function<void(long index, const unsigned char* rgb)>& picture) {
  long index = 0;
  // -frames:v stops ffmpeg after `count` pictures. `index` counts the blocks from 0 in stream
  // order, so it names the picture's place in the video.
  return StreamChild({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-frames:v", std::to_string(count), "-f",
                      "rawvideo", "-pix_fmt", "rgb24", "-"},
                     pictureBytes, [&](const unsigned char* bytes) { picture(index++, bytes); });
}

// The filter ORs one eq(n,…) test per index: {974, 1414} gives "select='eq(n,974)+eq(n,1414)'".
// Passthrough keeps ffmpeg from repeating or dropping pictures to hold a steady rate, so only the
// chosen ones come out.
long DecodeChosenPictures(const std::string& path, const std::vector<long>& indices,
                          const std::function<void(long index, const unsigned char* rgb)>& picture) {
  std::string chosen;
  for (long index : indices) {
    if (!chosen.empty()) chosen += '+';
    chosen += "eq(n," + std::to_string(index) + ")";
  }
  size_t next = 0;
  return StreamChild({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-vf", "select='" + chosen + "'", "-fps_mode",
                      "passthrough", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"},
                     pictureBytes, [&](const unsigned char* bytes) {
                       // Pictures come out in stream order and are named from `indices` in turn,
                       // so the indices must rise. Any block beyond the list is ignored.
                       if (next < indices.size()) picture(indices[next++], bytes);
                     });
}

std::vector<short> DecodeSound(const std::string& path) {
  std::vector<short> samples;
  constexpr size_t block = 4;  // one stereo frame
  // ffmpeg converts the track to 44100 Hz stereo s16le whatever it was coded as. Each 4-byte block
  // is one left/right pair.
  StreamChild({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "2", "-ar", "44100", "-"},
              block, [&](const unsigned char* bytes) {
                short frame[2];
                // Copying into a local array avoids reading shorts through a byte pointer that
                // need not be aligned for them.
                std::memcpy(frame, bytes, block);
                samples.insert(samples.end(), frame, frame + 2);
              });
  return samples;
}

std::vector<short> RenderStoredMusic(long frames) {
  const ResourceEntry* module = FindNamedResource(resourceTypeNamedRawData, "MUSIC");
  EXPECT_NE(module, nullptr);
  // The failed EXPECT already marks the test. Silence of the asked length lets callers that
  // compare sizes still run.
  if (module == nullptr) return std::vector<short>(size_t(frames) * 2);
  return RenderWithLibxmp(module->data, module->size, 44100, frames);
}

std::vector<unsigned char> FlipRows(const unsigned char* rgb, int width, int height) {
  const size_t row = size_t(width) * 3;
  std::vector<unsigned char> flipped(row * size_t(height));
  // Output row y is input row height-1-y: with a height of 600, row 0 comes from row 599. The same
  // call turns the rows back again.
  for (int y = 0; y < height; ++y) std::memcpy(&flipped[size_t(y) * row], rgb + size_t(height - 1 - y) * row, row);
  return flipped;
}
