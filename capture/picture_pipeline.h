// The recording's second lane: pictures drawn on the OpenGL thread are converted, encoded and written on a thread of
// their own, with the sound mixed beside them, while the next pictures are being drawn.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "capture/sound_track.h"
#include "capture/video_file.h"

inline constexpr int pipelineSlots = 3;  // pictures drawn ahead of the encoder at most; each is 1.4 MB at 800x600

struct PicturePipeline {
  VideoFile* video;   // written only by the encoder thread while it runs
  SoundTrack* track;  // mixed only by the encoder thread while it runs
  int soundFramesPerPicture;
  std::vector<unsigned char> pictures[pipelineSlots];
  bool musicStarts[pipelineSlots];  // the scene started its music with this picture
  std::vector<short> sound;         // the encoder thread's own
  long long queued;                 // pictures handed over so far
  long long written;                // pictures the encoder thread has written, with their sound
  bool closing;                     // nothing more comes: write what is queued, then end
  bool abandoning;                  // end as soon as possible; what is queued is not written
  bool failed;
  std::string failure;
  std::mutex lock;
  std::condition_variable changed;
  std::thread encoder;
};

// Starts the encoder thread over an open video file and sound track, which it alone uses until the pipeline
// has finished or stopped.
void StartPicturePipeline(PicturePipeline* pipeline, VideoFile* video, SoundTrack* track, size_t pictureBytes,
                          int soundFramesPerPicture);
// The buffer to draw the next picture into, once the encoder has room; null when the encoder has failed.
unsigned char* NextPictureBuffer(PicturePipeline* pipeline);
// Hands the picture drawn into the buffer from NextPictureBuffer to the encoder, in order.
void QueuePicture(PicturePipeline* pipeline, bool musicStarts);
// Waits until every queued picture is written and ends the thread. 1 all written; 0 with `failure` set.
int FinishPicturePipeline(PicturePipeline* pipeline, std::string* failure);
// Ends the thread without writing what is still queued (an interruption or a failure elsewhere). Harmless twice.
void StopPicturePipeline(PicturePipeline* pipeline);
