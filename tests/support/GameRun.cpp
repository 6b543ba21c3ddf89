/*
 * Runs the game through the shell and blocks until it ends, collecting output and exit code; both
 * entry points build the line with Command and pass it to Run.
 */
#include "tests/support/GameRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace engine::test {

std::string Quoted(const std::string& text) {
  std::string word = "'";
  // A quote cannot be escaped inside single quotes, so it closes the word, adds \' and reopens:
  // it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

namespace {
std::string Command(const std::string& program, const std::filesystem::path& dataDir, double seconds,
                    const std::string& args) {
  return Quoted(program) + " --seconds " + std::to_string(seconds) + " --data-dir " + Quoted(dataDir.string()) + " " +
         args + " 2>&1";
}

GameRun Run(const std::string& command) {
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  // Draining to end of file before pclose keeps the child from blocking on a full pipe.
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  // Signal 11 gives 139, the number a shell itself reports for a killed child.
  if (WIFSIGNALED(status)) run.exitCode = 128 + WTERMSIG(status);
  return run;
}
}  // namespace

GameRun RunGame(const std::string& program, const std::filesystem::path& dataDir, double seconds,
                const std::string& args, const std::filesystem::path& workDir) {
  std::string command = Command(program, dataDir, seconds, "--headless " + args);
  // With &&, a failed cd skips the program and its nonzero status comes back.
  if (!workDir.empty()) command = "cd " + Quoted(workDir.string()) + " && " + command;
  return Run(command);
}

GameRun RunWindowedGame(const std::string& program, const std::filesystem::path& dataDir, double seconds,
                        const std::string& args) {
  return Run(Command(program, dataDir, seconds, args));
}

}  // namespace engine::test
