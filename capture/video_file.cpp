// The MP4 file the recording goes into: H.264 pictures and AAC sound, through FFmpeg's libraries.
#include "capture/video_file.h"

#include "capture/read_back_pixels.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <vector>

struct VideoFile {
  AVFormatContext* format;
  AVCodecContext* pictureCoder;
  AVCodecContext* soundCoder;
  AVStream* pictureStream;
  AVStream* soundStream;
  SwsContext* converter;
  AVFrame* picture;
  AVFrame* sound;
  AVPacket* packet;
  std::vector<short> pendingSound;  // frames waiting for a full AAC frame
  long long picturesSent;
  long long soundSent;  // stereo frames handed to the sound encoder
  bool fileOpen;
};

namespace {

// H.264 at a constant quality: the scene is dark with fine bright snow, which starves at low rates.
constexpr const char* pictureEncoder = "libx264";
constexpr const char* pictureSpeed = "veryfast";
constexpr const char* pictureQuality = "20";  // x264's constant rate factor: lower is better and larger
constexpr int keyFrameInterval = 120;          // two seconds: players can seek without decoding far
constexpr int64_t soundBitRate = 192000;

std::string Explain(const char* what, int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return std::string(what) + ": " + text;
}

int Fail(std::string* failure, const std::string& why) {
  *failure = why;
  return 0;
}

// Hands the encoder one frame (null: no more) and writes every packet it gives back.
int Encode(VideoFile* video, AVCodecContext* coder, AVStream* stream, const AVFrame* frame, std::string* failure) {
  int result = avcodec_send_frame(coder, frame);
  if (result < 0) return Fail(failure, Explain("the encoder refused a frame", result));
  for (;;) {
    result = avcodec_receive_packet(coder, video->packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 1;
    if (result < 0) return Fail(failure, Explain("the encoder failed", result));
    av_packet_rescale_ts(video->packet, coder->time_base, stream->time_base);
    video->packet->stream_index = stream->index;
    result = av_interleaved_write_frame(video->format, video->packet);
    if (result < 0) return Fail(failure, Explain("writing the file failed", result));
  }
}

AVCodecContext* OpenPictureCoder(VideoFile* video, const VideoSettings& settings, std::string* failure) {
  const AVCodec* codec = avcodec_find_encoder_by_name(pictureEncoder);
  if (codec == nullptr) {
    Fail(failure, "this FFmpeg has no libx264 H.264 encoder");
    return nullptr;
  }
  AVCodecContext* coder = avcodec_alloc_context3(codec);
  if (coder == nullptr) return nullptr;
  coder->width = settings.width;
  coder->height = settings.height;
  coder->time_base = AVRational{1, settings.frameRate};
  coder->framerate = AVRational{settings.frameRate, 1};
  coder->pix_fmt = AV_PIX_FMT_YUV420P;
  coder->gop_size = keyFrameInterval;
  // The colours as converted below: standard definition matrix, limited range.
  coder->color_range = AVCOL_RANGE_MPEG;
  coder->colorspace = AVCOL_SPC_SMPTE170M;
  coder->color_primaries = AVCOL_PRI_SMPTE170M;
  coder->color_trc = AVCOL_TRC_SMPTE170M;
  if (video->format->oformat->flags & AVFMT_GLOBALHEADER) coder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set(coder->priv_data, "preset", pictureSpeed, 0);
  av_opt_set(coder->priv_data, "crf", pictureQuality, 0);
  const int result = avcodec_open2(coder, codec, nullptr);
  if (result < 0) {
    Fail(failure, Explain("the H.264 encoder could not start", result));
    avcodec_free_context(&coder);
  }
  return coder;
}

AVCodecContext* OpenSoundCoder(VideoFile* video, const VideoSettings& settings, std::string* failure) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
  if (codec == nullptr) {
    Fail(failure, "this FFmpeg has no AAC encoder");
    return nullptr;
  }
  AVCodecContext* coder = avcodec_alloc_context3(codec);
  if (coder == nullptr) return nullptr;
  coder->sample_fmt = AV_SAMPLE_FMT_FLTP;  // FFmpeg's own AAC encoder takes planar floats only
  coder->sample_rate = settings.soundRate;
  av_channel_layout_default(&coder->ch_layout, 2);
  coder->bit_rate = soundBitRate;
  coder->time_base = AVRational{1, settings.soundRate};
  if (video->format->oformat->flags & AVFMT_GLOBALHEADER) coder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  const int result = avcodec_open2(coder, codec, nullptr);
  if (result < 0) {
    Fail(failure, Explain("the AAC encoder could not start", result));
    avcodec_free_context(&coder);
  }
  return coder;
}

AVStream* AddStream(VideoFile* video, AVCodecContext* coder) {
  AVStream* stream = avformat_new_stream(video->format, nullptr);
  if (stream == nullptr) return nullptr;
  stream->time_base = coder->time_base;
  if (avcodec_parameters_from_context(stream->codecpar, coder) < 0) return nullptr;
  return stream;
}

AVFrame* MakeFrame(AVCodecContext* coder, bool picture) {
  AVFrame* frame = av_frame_alloc();
  if (frame == nullptr) return nullptr;
  if (picture) {
    frame->format = coder->pix_fmt;
    frame->width = coder->width;
    frame->height = coder->height;
  } else {
    frame->format = coder->sample_fmt;
    frame->sample_rate = coder->sample_rate;
    frame->nb_samples = coder->frame_size;
    av_channel_layout_copy(&frame->ch_layout, &coder->ch_layout);
  }
  if (av_frame_get_buffer(frame, 0) < 0) av_frame_free(&frame);
  return frame;
}

// Sends `count` pending frames (at most one AAC frame's worth) as one sound frame.
int SendSound(VideoFile* video, int count, std::string* failure) {
  AVFrame* frame = video->sound;
  if (av_frame_make_writable(frame) < 0) return Fail(failure, "out of memory for sound");
  frame->nb_samples = count;
  float* left = reinterpret_cast<float*>(frame->data[0]);
  float* right = reinterpret_cast<float*>(frame->data[1]);
  for (int i = 0; i < count; ++i) {
    left[i] = float(video->pendingSound[size_t(2 * i)]) / 32768.0f;
    right[i] = float(video->pendingSound[size_t(2 * i + 1)]) / 32768.0f;
  }
  frame->pts = video->soundSent;
  video->soundSent += count;
  video->pendingSound.erase(video->pendingSound.begin(), video->pendingSound.begin() + 2 * count);
  return Encode(video, video->soundCoder, video->soundStream, frame, failure);
}

}  // namespace

VideoFile* OpenVideoFile(const std::string& path, const VideoSettings& settings, std::string* failure) {
  VideoFile* video = new VideoFile{};
  auto fail = [&](const std::string& why) {
    if (failure->empty()) *failure = why;
    CloseVideoFile(video);
    return nullptr;
  };
  failure->clear();
  // The encoders' own chatter would break up the progress bar; what goes wrong is reported by the caller.
  av_log_set_level(AV_LOG_ERROR);
  // The container is named, not guessed from the file name, which may be a temporary one.
  if (avformat_alloc_output_context2(&video->format, nullptr, "mp4", path.c_str()) < 0 || video->format == nullptr)
    return fail("FFmpeg cannot write MP4 files");
  video->pictureCoder = OpenPictureCoder(video, settings, failure);
  if (video->pictureCoder == nullptr) return fail("the H.264 encoder could not start");
  video->soundCoder = OpenSoundCoder(video, settings, failure);
  if (video->soundCoder == nullptr) return fail("the AAC encoder could not start");
  video->pictureStream = AddStream(video, video->pictureCoder);
  video->soundStream = AddStream(video, video->soundCoder);
  if (video->pictureStream == nullptr || video->soundStream == nullptr) return fail("the MP4 streams could not be made");
  video->pictureStream->avg_frame_rate = AVRational{settings.frameRate, 1};

  video->converter = sws_getContext(settings.width, settings.height, AV_PIX_FMT_BGR0, settings.width,
                                    settings.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr,
                                    nullptr, nullptr);
  video->picture = MakeFrame(video->pictureCoder, true);
  video->sound = MakeFrame(video->soundCoder, false);
  video->packet = av_packet_alloc();
  if (video->converter == nullptr || video->picture == nullptr || video->sound == nullptr || video->packet == nullptr)
    return fail("out of memory");

  av_dict_set(&video->format->metadata, "title", "Wintergreet", 0);
  if (!settings.title.empty()) av_dict_set(&video->format->metadata, "title", settings.title.c_str(), 0);
  if (!settings.comment.empty()) av_dict_set(&video->format->metadata, "comment", settings.comment.c_str(), 0);
  int result = avio_open(&video->format->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (result < 0) return fail(Explain("the file could not be created", result));
  video->fileOpen = true;
  // The index goes to the front once the file is complete, so that players can start before it has all come.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "movflags", "+faststart", 0);
  result = avformat_write_header(video->format, &options);
  av_dict_free(&options);
  if (result < 0) return fail(Explain("the MP4 header could not be written", result));
  return video;
}

int WriteVideoPicture(VideoFile* video, const unsigned char* pixels, std::string* failure) {
  if (av_frame_make_writable(video->picture) < 0) return Fail(failure, "out of memory for a picture");
  const int width = video->pictureCoder->width, height = video->pictureCoder->height;
  // OpenGL's rows run from the bottom up: starting at the last row with a negative stride turns them over.
  const uint8_t* source[1] = {pixels + size_t(height - 1) * size_t(width) * readBackPixelBytes};
  const int sourceStride[1] = {-width * readBackPixelBytes};
  sws_scale(video->converter, source, sourceStride, 0, height, video->picture->data, video->picture->linesize);
  video->picture->pts = video->picturesSent++;
  return Encode(video, video->pictureCoder, video->pictureStream, video->picture, failure);
}

int WriteVideoSound(VideoFile* video, const short* frames, int frameCount, std::string* failure) {
  video->pendingSound.insert(video->pendingSound.end(), frames, frames + 2 * frameCount);
  const int whole = video->soundCoder->frame_size;
  while (video->pendingSound.size() >= size_t(2 * whole))
    if (!SendSound(video, whole, failure)) return 0;
  return 1;
}

int FinishVideoFile(VideoFile* video, std::string* failure) {
  // The last sound frame may be short: the encoder marks it so, and the file's sound ends with the pictures.
  const int rest = int(video->pendingSound.size() / 2);
  if (rest > 0 && !SendSound(video, rest, failure)) return 0;
  if (!Encode(video, video->pictureCoder, video->pictureStream, nullptr, failure)) return 0;
  if (!Encode(video, video->soundCoder, video->soundStream, nullptr, failure)) return 0;
  int result = av_write_trailer(video->format);
  if (result < 0) return Fail(failure, Explain("the MP4 index could not be written", result));
  result = avio_closep(&video->format->pb);
  video->fileOpen = false;
  if (result < 0) return Fail(failure, Explain("the file could not be closed", result));
  return 1;
}

void CloseVideoFile(VideoFile* video) {
  if (video == nullptr) return;
  if (video->fileOpen) avio_closep(&video->format->pb);
  av_packet_free(&video->packet);
  av_frame_free(&video->sound);
  av_frame_free(&video->picture);
  sws_freeContext(video->converter);
  avcodec_free_context(&video->soundCoder);
  avcodec_free_context(&video->pictureCoder);
  avformat_free_context(video->format);
  delete video;
}
