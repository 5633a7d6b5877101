// The recording's second lane: pictures drawn on the OpenGL thread are converted, encoded and written on a thread of
// their own, with the sound mixed beside them, while the next pictures are being drawn.
#pragma once
#include <cstddef>
#include <string>

#include "capture/sound_track.h"
#include "capture/video_file.h"

// The encoder thread and what it shares with the drawing side; only picture_pipeline.cpp sees inside.
struct PicturePipeline;

// Starts the encoder thread over an open video file and sound track, which it alone uses until the pipeline
// has finished or stopped.
PicturePipeline* StartPicturePipeline(VideoFile* video, SoundTrack* track, size_t pictureBytes,
                                      int soundFramesPerPicture);
// The buffer to draw the next picture into, once the encoder has room; null when the encoder has failed.
unsigned char* NextPictureBuffer(PicturePipeline* pipeline);
// Hands the picture drawn into the buffer from NextPictureBuffer to the encoder, in order.
void QueuePicture(PicturePipeline* pipeline, bool musicStarts);
// Waits until every queued picture is written, ends the thread and releases the pipeline. 1 all written; 0 with
// `failure` set.
int FinishPicturePipeline(PicturePipeline* pipeline, std::string* failure);
// Ends the thread without writing what is still queued (an interruption or a failure elsewhere) and releases the
// pipeline. Harmless on null.
void StopPicturePipeline(PicturePipeline* pipeline);
