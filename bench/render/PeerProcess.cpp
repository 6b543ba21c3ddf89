#include "bench/render/PeerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace bench {

namespace fs = std::filesystem;

// The dummy driver names its frames SDL_window<N>-<frame>.bmp; the program may write other
// files there (its data folder) before.
bool HasFrame(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".bmp") return true;
  return false;
}

ProcessRun RunPeer(const std::vector<std::string>& argv, double seconds, bool timeFirstFrame) {
  fs::path frames = fs::temp_directory_path() / ("swarmfire-bench-" + std::to_string(getpid()));
  fs::remove_all(frames);
  fs::create_directories(frames);
  int pipeFd[2];
  if (pipe(pipeFd) != 0) throw std::runtime_error("pipe failed");
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // A shell may have left SIGINT ignored; SDL only installs its quit handler over the default.
    signal(SIGINT, SIG_DFL);
    dup2(pipeFd[1], 1);
    dup2(pipeFd[1], 2);
    close(pipeFd[0]);
    close(pipeFd[1]);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // The dummy driver then writes each presented frame to the working directory: the first
    // file marks the first frame.
    if (timeFirstFrame) setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (chdir(frames.c_str()) != 0) _exit(126);
    execv(args[0], args.data());
    _exit(127);
  }
  close(pipeFd[1]);
  fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
  ProcessRun run{"", -1, 0};
  auto deadline = start + std::chrono::duration<double>(seconds);
  char buf[4096];
  while (std::chrono::steady_clock::now() < deadline) {
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) run.output.append(buf, static_cast<size_t>(n));
    if (timeFirstFrame && HasFrame(frames)) {
      run.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  kill(child, SIGINT);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  ssize_t n;
  fcntl(pipeFd[0], F_SETFL, 0);
  while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) run.output.append(buf, static_cast<size_t>(n));
  close(pipeFd[0]);
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  fs::remove_all(frames);
  return run;
}

}  // namespace bench
