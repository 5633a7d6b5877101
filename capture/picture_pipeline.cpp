// The recording's second lane: pictures drawn on the OpenGL thread are converted, encoded and written on a thread of
// their own, with the sound mixed beside them, while the next pictures are being drawn.
#include "capture/picture_pipeline.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int pipelineSlots = 3;  // pictures drawn ahead of the encoder at most; each is 1.4 MB at 800x600

}  // namespace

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

namespace {

// Pictures and their sound go to the encoders in exactly the order and with exactly the content of a recording that
// drew, encoded and wrote each frame in turn.
void EncodePictures(PicturePipeline* pipeline) {
  std::unique_lock<std::mutex> held(pipeline->lock);
  for (;;) {
    pipeline->changed.wait(held, [pipeline] {
      return pipeline->abandoning || pipeline->written < pipeline->queued || pipeline->closing;
    });
    if (pipeline->abandoning || pipeline->written == pipeline->queued) return;  // abandoned, or closing and done
    const int slot = int(pipeline->written % pipelineSlots);
    const bool musicStarts = pipeline->musicStarts[slot];
    held.unlock();

    // The slot is the encoder's until `written` moves past it: the drawing side waits for that.
    if (musicStarts) StartSoundTrackMusic(pipeline->track);
    FillSoundTrack(pipeline->track, pipeline->sound.data(), pipeline->soundFramesPerPicture);
    std::string failure;
    const bool done = WriteVideoPicture(pipeline->video, pipeline->pictures[slot].data(), &failure) &&
                      WriteVideoSound(pipeline->video, pipeline->sound.data(), pipeline->soundFramesPerPicture,
                                      &failure);

    held.lock();
    if (!done) {
      pipeline->failed = true;
      pipeline->failure = failure;
      pipeline->changed.notify_all();
      return;
    }
    pipeline->written += 1;
    pipeline->changed.notify_all();
  }
}

}  // namespace

PicturePipeline* StartPicturePipeline(VideoFile* video, SoundTrack* track, size_t pictureBytes,
                                      int soundFramesPerPicture) {
  PicturePipeline* pipeline = new PicturePipeline{};
  pipeline->video = video;
  pipeline->track = track;
  pipeline->soundFramesPerPicture = soundFramesPerPicture;
  for (std::vector<unsigned char>& picture : pipeline->pictures) picture.assign(pictureBytes, 0);
  pipeline->sound.assign(size_t(soundFramesPerPicture) * 2, 0);
  pipeline->encoder = std::thread(EncodePictures, pipeline);
  return pipeline;
}

unsigned char* NextPictureBuffer(PicturePipeline* pipeline) {
  std::unique_lock<std::mutex> held(pipeline->lock);
  pipeline->changed.wait(
      held, [pipeline] { return pipeline->failed || pipeline->queued - pipeline->written < pipelineSlots; });
  if (pipeline->failed) return nullptr;
  return pipeline->pictures[pipeline->queued % pipelineSlots].data();
}

void QueuePicture(PicturePipeline* pipeline, bool musicStarts) {
  const std::lock_guard<std::mutex> held(pipeline->lock);
  pipeline->musicStarts[pipeline->queued % pipelineSlots] = musicStarts;
  pipeline->queued += 1;
  pipeline->changed.notify_all();
}

int FinishPicturePipeline(PicturePipeline* pipeline, std::string* failure) {
  {
    const std::lock_guard<std::mutex> held(pipeline->lock);
    pipeline->closing = true;
    pipeline->changed.notify_all();
  }
  pipeline->encoder.join();
  const bool failed = pipeline->failed;
  if (failed) *failure = pipeline->failure;
  delete pipeline;
  return failed ? 0 : 1;
}

void StopPicturePipeline(PicturePipeline* pipeline) {
  if (pipeline == nullptr) return;
  {
    const std::lock_guard<std::mutex> held(pipeline->lock);
    pipeline->abandoning = true;
    pipeline->changed.notify_all();
  }
  pipeline->encoder.join();
  delete pipeline;
}
