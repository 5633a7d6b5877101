// A sound server that stops answering while the music plays (PulseAudio stopped with SIGSTOP): stopping the sound
// and closing the output still return at once, so that the program can end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/audio_out.h"

namespace {

constexpr const char* soundServer = "/usr/bin/pulseaudio";

void Silence(void*, short* frames, int frameCount) {
  for (int i = 0; i < frameCount * 2; ++i) frames[i] = 0;
}

bool Answers(const std::string& socketPath) {
  const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  const bool answered = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(connection);
  return answered;
}

// A sound server of the test's own, playing into a sink that plays nothing, at real-time pace.
struct SoundServer {
  pid_t pid = -1;
  std::string folder;
  std::string socketPath;

  bool Start() {
    folder = testing::TempDir() + "sound-server-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0700);
    socketPath = folder + "/native";
    pid = fork();
    if (pid == 0) {
      setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
      setenv("HOME", folder.c_str(), 1);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      const std::string protocol = "module-native-protocol-unix socket=" + socketPath + " auth-anonymous=1";
      execl(soundServer, soundServer, "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes", "-L",
            "module-null-sink sink_name=nowhere rate=44100", "-L", protocol.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The server is ready once its socket takes a connection.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Answers(socketPath)) {
      if (std::chrono::steady_clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) == pid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));  // polling for the socket
    }
    return true;
  }

  ~SoundServer() {
    if (pid <= 0) return;
    kill(pid, SIGCONT);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace

TEST(FrozenSoundServer, StoppingTheSoundReturnsWithinASecond) {
  if (access(soundServer, X_OK) != 0) {
    if (std::getenv("CI") != nullptr) FAIL() << soundServer << " is missing (./tools/install-deps.sh --test installs it)";
    GTEST_SKIP() << soundServer << " is missing";
  }
  SoundServer server;
  ASSERT_TRUE(server.Start()) << "the sound server did not start";
  setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  setenv("PULSE_SERVER", ("unix:" + server.socketPath).c_str(), 1);
  ASSERT_EQ(OpenAudioOut(44100), 1);
  ASSERT_EQ(StartAudioFeed(Silence, nullptr), 1);
  ASSERT_EQ(WaitForAudioOutFrames(8192, 10000), 1) << "the server took no sound";

  kill(server.pid, SIGSTOP);
  std::mutex lock;
  std::condition_variable changed;
  bool closed = false;
  const auto start = std::chrono::steady_clock::now();
  std::thread closer([&] {
    StopAudioFeed();
    CloseAudioOut();
    std::lock_guard<std::mutex> hold(lock);
    closed = true;
    changed.notify_all();
  });
  {
    std::unique_lock<std::mutex> hold(lock);
    // Long past the second allowed: only a stop that would never return is woken up by the server's return.
    changed.wait_for(hold, std::chrono::seconds(5), [&] { return closed; });
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kill(server.pid, SIGCONT);
  closer.join();
  EXPECT_LT(seconds, 1.0) << "stopping and closing the sound waited for the frozen server";
}
