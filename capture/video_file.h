// The MP4 file the recording goes into: H.264 pictures and AAC sound, through FFmpeg's libraries.
#pragma once
#include <string>

struct VideoSettings {
  int width;
  int height;
  int frameRate;      // pictures per second
  int soundRate;      // stereo frames per second
  std::string title;    // stored in the file's metadata: the window title the program shows, with the sender
  std::string comment;  // stored in the file's metadata: how to make the same recording again
};

struct VideoFile;  // FFmpeg's muxer and encoders, kept out of the callers' sight

// Creates the file at `path` and writes its header. Null with `failure` set; a file that was created is
// left for the caller to remove.
VideoFile* OpenVideoFile(const std::string& path, const VideoSettings& settings, std::string* failure);
// One picture, laid out as capture/read_back_pixels.h says.
int WriteVideoPicture(VideoFile* video, const unsigned char* pixels, std::string* failure);
// Interleaved stereo signed 16-bit frames; any count, the file's sound frames are cut from them in order.
int WriteVideoSound(VideoFile* video, const short* frames, int frameCount, std::string* failure);
// Empties the encoders, writes the index and closes the file. 1 complete; 0 with `failure` set.
int FinishVideoFile(VideoFile* video, std::string* failure);
// Releases everything; a file not finished stays as it is. Null: nothing happens.
void CloseVideoFile(VideoFile* video);
