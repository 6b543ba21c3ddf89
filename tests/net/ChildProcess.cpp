/*
 * Runs a program as a child process and lets a test talk to it line by line. The constructor
 * connects the pipes; Send writes to the child's stdin, and ReadSome turns its output into whole
 * lines in lines_. WaitFor and LinesUntil consume those lines through next_, while Drain returns
 * them without moving it. There is no reader thread, so output is picked up only during WaitFor,
 * LinesUntil, Drain and Wait.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(fromChild[1], STDERR_FILENO);
    close(toChild[1]);
    close(fromChild[0]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails. _exit skips the exit handlers copied from the parent, and Wait
    // then returns 127.
    _exit(127);
  }
  close(toChild[0]);
  // If the parent kept this write end open, it would never see end of file on out_.
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  fcntl(out_, F_SETFL, O_NONBLOCK);
  // Makes a write to a dead child fail with an error instead of killing the test; it applies to
  // the whole process.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  // After Wait has reaped the child, its pid may belong to another process, so it must not be
  // signalled.
  if (!exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(in_);
  close(out_);
}

void ChildProcess::Send(const std::string& line) {
  const std::string text = line + "\n";
  if (write(in_, text.data(), text.size()) < 0) return;  // the child is gone; WaitFor reports it
}

// Returns false on time-out, end of file or error. Text after the last newline stays in buffer_
// for the next read.
bool ChildProcess::ReadSome(std::chrono::milliseconds timeout) {
  pollfd fd{out_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(out_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<std::size_t>(n));
  std::size_t eol;
  while ((eol = buffer_.find('\n')) != std::string::npos) {
    lines_.push_back(buffer_.substr(0, eol));
    buffer_.erase(0, eol + 1);
  }
  return true;
}

std::optional<std::string> ChildProcess::WaitFor(const std::string& prefix, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    for (; next_ < lines_.size(); ++next_) {
      // The increment consumes the match, so the next call starts behind it.
      if (lines_[next_].rfind(prefix, 0) == 0) return lines_[next_++];
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    ReadSome(left);
  }
}

std::vector<std::string> ChildProcess::LinesUntil(const std::string& prefix, std::chrono::milliseconds timeout) {
  // An index, as reading may reallocate lines_ and invalidate iterators.
  const std::size_t from = next_;
  if (!WaitFor(prefix, timeout)) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.begin() + static_cast<std::ptrdiff_t>(next_)};
}

const std::vector<std::string>& ChildProcess::Drain(std::chrono::milliseconds window) {
  const auto deadline = std::chrono::steady_clock::now() + window;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return lines_;
    ReadSome(left);
  }
}

void ChildProcess::Signal(int signal) { kill(pid_, signal); }

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Reading while waiting keeps a full pipe from blocking the child before it can exit.
    ReadSome(std::chrono::milliseconds(10));
  }
  return -1;
}
