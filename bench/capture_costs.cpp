// What a recording costs per frame: drawing and reading back alone, encoding alone, and the whole pipelined capture.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/fresh_process.h"
#include "capture/demo_frames.h"
#include "capture/picture_pipeline.h"
#include "capture/read_back_pixels.h"
#include "capture/sound_track.h"
#include "capture/video_file.h"
#include "platform/scene_rate.h"
#include "scene/greeting.h"

namespace {

// A fixed seed and date make every fresh process draw the same frames, so the lanes and the rounds
// time identical work.
constexpr uint32_t benchSeed = 20241220u;
constexpr CalendarDate benchDate{2024, 12, 20};
// Integer division drops any remainder of the rate for each picture; the sound buffer holds two
// shorts for each of these frames.
constexpr int soundFramesPerPicture = soundRate / sceneStepsPerSecond;
// The frames measured follow the black opening: the banner crossing, with the billboard and its sparkles in view.
constexpr long long firstMeasuredFrame = 181;

// The enumerators' values 0, 1 and 2 index the costs array in main, so their order must match the
// order in which main reads costs[0..2].
enum class Lane { Render, Encode, Whole };

// The child fills this struct and sends it through a pipe as raw bytes; done stays false when
// MeasureLane returns early, and main treats that as a failed lane.
struct LaneCost {
  double wallMs;  // for all the frames
  double cpuMs;   // every thread of the process
  int frames;
  bool done;
};

// The parent sets these globals before each fork and the child inherits its copy; this is how a
// lane and a frame count reach MeasureLane, which takes only the result pointer.
int framesToMeasure = 600;
Lane laneToMeasure = Lane::Render;

double CpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system time of every thread, with seconds scaled by 1e3 and microseconds divided by
  // 1e3 to give milliseconds.
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

VideoFile* OpenScratchVideo(const std::string& path, int width, int height) {
  std::string failure;
  // The failure text is dropped, so a null return is the only sign that the file could not be
  // opened.
  return OpenVideoFile(path, VideoSettings{width, height, sceneStepsPerSecond, soundRate, "bench", "bench"}, &failure);
}

// In a fresh process: the demo started as a recording starts it, the black opening drawn and dropped, then the
// lane timed over the next frames.
void MeasureLane(LaneCost* cost) {
  DemoFrames demo{};
  std::string failure;
  const WalkSettings settings{benchDate, benchSeed, false, BuiltInGreeting()};
  SoundTrack track{};
  // Returning here leaves done false, so the parent reports that the lane failed.
  if (!StartDemoFrames(&demo, &settings, &failure) || !OpenSoundTrack(&track)) return;
  const int width = DemoWidth(&demo), height = DemoHeight(&demo);
  const size_t bytes = ReadBackBytes(width, height);
  std::vector<unsigned char> scratch(bytes);
  bool musicStarted = false;
  // The opening frames are drawn into scratch and thrown away; the results are ORed, so if any of
  // those frames reports true, the sound track's music is started before timing begins.
  for (long long frame = 0; frame < firstMeasuredFrame; ++frame) musicStarted |= DrawDemoFrame(&demo, scratch.data());
  if (musicStarted) StartSoundTrackMusic(&track);
  // The process id keeps the scratch files of separate processes from sharing a path.
  const std::string path = "/tmp/wg-capture-bench-" + std::to_string(getpid()) + ".mp4";

  // The render lane draws and reads back into one reused buffer and encodes nothing.
  if (laneToMeasure == Lane::Render) {
    const double wall = NowMilliseconds(), cpu = CpuMilliseconds();
    for (int i = 0; i < framesToMeasure; ++i) DrawDemoFrame(&demo, scratch.data());
    *cost = LaneCost{NowMilliseconds() - wall, CpuMilliseconds() - cpu, framesToMeasure, true};
  } else if (laneToMeasure == Lane::Encode) {
    // The very frames the other lanes draw, drawn first and kept in memory.
    std::vector<std::vector<unsigned char>> pictures(size_t(framesToMeasure), std::vector<unsigned char>(bytes, 0));
    // Every frame is drawn before the clock starts, so the encode lane's time excludes drawing;
    // all framesToMeasure pictures are held in memory at once.
    for (std::vector<unsigned char>& picture : pictures) DrawDemoFrame(&demo, picture.data());
    VideoFile* video = OpenScratchVideo(path, width, height);
    if (video == nullptr) return;
    std::vector<short> sound(size_t(soundFramesPerPicture) * 2);
    const double wall = NowMilliseconds(), cpu = CpuMilliseconds();
    // After the first failed write, the && short-circuit skips further writes, but the loop still
    // fills sound for each picture.
    bool written = true;
    for (const std::vector<unsigned char>& picture : pictures) {
      FillSoundTrack(&track, sound.data(), soundFramesPerPicture);
      written = written && WriteVideoPicture(video, picture.data(), &failure) &&
                WriteVideoSound(video, sound.data(), soundFramesPerPicture, &failure);
    }
    // Finishing the file falls inside the timed span, so the lane's time runs until the file is
    // complete.
    written = written && FinishVideoFile(video, &failure);
    *cost = LaneCost{NowMilliseconds() - wall, CpuMilliseconds() - cpu, framesToMeasure, written};
    CloseVideoFile(video);
  } else {
    VideoFile* video = OpenScratchVideo(path, width, height);
    if (video == nullptr) return;
    const double wall = NowMilliseconds(), cpu = CpuMilliseconds();
    // The pipeline starts inside the timed span, so its set-up is counted in the whole lane.
    PicturePipeline* pipeline = StartPicturePipeline(video, &track, bytes, soundFramesPerPicture);
    for (int i = 0; i < framesToMeasure; ++i) {
      unsigned char* picture = NextPictureBuffer(pipeline);
      // If no buffer is returned, the loop stops drawing, and the finish calls below decide
      // whether the lane counts as done.
      if (picture == nullptr) break;
      QueuePicture(pipeline, DrawDemoFrame(&demo, picture));
    }
    const bool written = FinishPicturePipeline(pipeline, &failure) && FinishVideoFile(video, &failure);
    *cost = LaneCost{NowMilliseconds() - wall, CpuMilliseconds() - cpu, framesToMeasure, written};
    CloseVideoFile(video);
  }
  // Any lane that reaches this point removes its scratch file.
  std::remove(path.c_str());
  CloseSoundTrack(&track);
  StopDemoFrames(&demo);
}

// The pointer to member lets one helper take the per-frame median of either wallMs or cpuMs, for
// example &LaneCost::cpuMs.
std::string PerFrame(const std::vector<LaneCost>& costs, double LaneCost::*field) {
  std::vector<double> values;
  for (const LaneCost& cost : costs) values.push_back(cost.*field / cost.frames);
  return Milliseconds(SpreadOf(values).median);
}

double MedianPerFrame(const std::vector<LaneCost>& costs) {
  std::vector<double> values;
  for (const LaneCost& cost : costs) values.push_back(cost.wallMs / cost.frames);
  return SpreadOf(values).median;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  // Arguments are read in pairs from the first one; unknown names and a trailing unpaired argument
  // are ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) framesToMeasure = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
  }
  // This check also catches a value that atoi could not parse, since that gives 0.
  if (framesToMeasure < 1 || rounds < 1) {
    std::fprintf(stderr, "usage: %s [--frames N] [--rounds N]\n", argv[0]);
    return 2;
  }
  // Each lane in a process of its own, the three taking turns, so that the machine's other load falls on all alike.
  std::vector<LaneCost> costs[3];
  for (int round = 0; round < rounds; ++round) {
    for (Lane lane : {Lane::Render, Lane::Encode, Lane::Whole}) {
      laneToMeasure = lane;
      LaneCost cost{};
      // A child that failed or a lane not marked done stops the whole run with exit code 1, and no
      // rows are printed.
      if (!MeasureInFreshProcess(&cost, MeasureLane) || !cost.done) {
        std::fprintf(stderr, "capture: a lane failed\n");
        return 1;
      }
      costs[int(lane)].push_back(cost);
    }
  }
  const double render = MedianPerFrame(costs[0]), encode = MedianPerFrame(costs[1]), whole = MedianPerFrame(costs[2]);
  // Pipelining can at best hide the faster lane behind the slower one, so the whole capture is
  // judged against the slower lane: with render at 8 ms and encode at 10 ms, the goal is met up to
  // 12 ms.
  const double slower = render > encode ? render : encode;
  const std::string frames = std::to_string(framesToMeasure) + " frames of the banner crossing, median of " +
                             std::to_string(rounds) + " fresh processes";
  PrintRow("Capture", "render only: drawn and read back, nothing encoded (" + frames + "); CPU " +
                          PerFrame(costs[0], &LaneCost::cpuMs),
           Milliseconds(render) + " a frame");
  PrintRow("Capture", "encode only: the same frames from memory, converted, encoded, sound mixed and encoded (" +
                          frames + "); CPU " + PerFrame(costs[1], &LaneCost::cpuMs),
           Milliseconds(encode) + " a frame");
  PrintRow("Capture", "whole capture, pipelined (" + frames + "); CPU " + PerFrame(costs[2], &LaneCost::cpuMs),
           Milliseconds(whole) + " a frame", "slower lane " + Milliseconds(slower), Ratio(whole, slower),
           std::string("<= 1.2x: ") + (whole <= 1.2 * slower ? "met" : "NOT met"));
  // The per-frame budget 1000 / sceneStepsPerSecond is divided by the whole capture's time; at 60
  // steps a second and 5 ms a frame this gives 16.67 / 5 = 3.33x.
  const double speed = (1000.0 / sceneStepsPerSecond) / whole;
  PrintRow("Capture", "whole capture against real time (60 frames a second)", Fixed(speed, 2) + "x real time", "", "",
           std::string(">= 2x: ") + (speed >= 2.0 ? "met" : "NOT met"));
  PrintNote("capture: wg_capture_bench, the recorder's own code on the headless backend (EGL, llvmpipe); a lane's "
            "time runs from its first frame to its file finished; the encoder is libx264 as the recorder sets it");
  return 0;
}
