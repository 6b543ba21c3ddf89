#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A program started by a test, with its stdin and stdout (stderr merged) on pipes.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Send(const std::string& line);
  // The first unread line starting with prefix, within the timeout; lines before it are
  // kept in History but skipped.
  std::optional<std::string> WaitFor(const std::string& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The lines up to and including the first one starting with prefix; empty on time-out.
  std::vector<std::string> LinesUntil(const std::string& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Every line read so far, and those arriving within the window.
  const std::vector<std::string>& Drain(std::chrono::milliseconds window);
  void Signal(int signal);
  // Waits for the exit; the exit status, or -1 on a signal or time-out.
  int Wait(std::chrono::milliseconds timeout);
  pid_t Pid() const { return pid_; }

 private:
  bool ReadSome(std::chrono::milliseconds timeout);

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool exited_ = false;
};
