#include "app/swarmfire/Script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace swarmfire {

namespace {

// Scripts are short hand-written files; anything larger is a mistake (or an endless device).
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

bool ParseNumber(const std::string& word, double& out) {
  try {
    size_t used = 0;
    out = std::stod(word, &used);
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Everything after the first `skip` words of the line, as typed.
std::string RestOfLine(const std::string& line, int skip) {
  std::istringstream in(line);
  std::string word;
  for (int i = 0; i < skip; ++i) in >> word;
  std::string rest;
  std::getline(in, rest);
  rest.erase(0, rest.find_first_not_of(" \t"));
  return rest;
}

std::string ParseLine(const std::string& line, ScriptStep& step) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.size() < 3 || words[0] != "at") return "expected 'at SECONDS ACTION ARGS'";
  if (!ParseNumber(words[1], step.at) || step.at < 0) return fmt::format("bad time '{}'", words[1]);
  const std::string& action = words[2];
  size_t args = words.size() - 3;
  if (action == "stick") {
    double x, y;
    if (args != 2 || !ParseNumber(words[3], x) || !ParseNumber(words[4], y)) return "stick needs two numbers X Y";
    if (std::abs(x) > 1 || std::abs(y) > 1) return "stick axes must lie between -1 and 1";
    step.action = StickAction{static_cast<float>(x), static_cast<float>(y)};
  } else if (action == "key") {
    if (args != 1 || !IsScriptKey(words[3])) return "key needs one of Space, G, Escape";
    step.action = KeyAction{words[3]};
  } else if (action == "tap") {
    if (args != 1) return "tap needs one object name";
    step.action = TapAction{words[3]};
  } else if (action == "type") {
    if (args < 1) return "type needs an object name and the text";
    step.action = TypeAction{words[3], RestOfLine(line, 4)};
  } else if (action == "dump") {
    if (args != 1) return "dump needs one file name";
    step.action = DumpAction{words[3]};
  } else if (action == "quit") {
    if (args != 0) return "quit takes no arguments";
    step.action = QuitAction{};
  } else {
    return fmt::format("unknown action '{}'", action);
  }
  return "";
}

// The line without its comment: a '#' that starts a word runs to the end of the line, and the
// blanks that line the comment up go with it.
std::string WithoutComment(std::string line) {
  for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
      line.erase(at);
      const size_t last = line.find_last_not_of(" \t");
      line.erase(last == std::string::npos ? 0 : last + 1);
      break;
    }
  }
  return line;
}

}  // namespace

bool IsScriptKey(const std::string& name) { return name == "Space" || name == "G" || name == "Escape"; }

ScriptParse ParseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = WithoutComment(std::move(line));
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ScriptStep step{0, QuitAction{}, number};
    if (std::string error = ParseLine(line, step); !error.empty()) {
      result.steps.clear();
      result.error = fmt::format("line {}: {}", number, error);
      return result;
    }
    result.steps.push_back(std::move(step));
  }
  std::stable_sort(result.steps.begin(), result.steps.end(), [](auto& a, auto& b) { return a.at < b.at; });
  return result;
}

ScriptParse LoadScript(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {{}, fmt::format("cannot read script '{}'", path)};
  if (!std::filesystem::is_regular_file(status)) return {{}, "not a regular file"};
  std::ifstream file(path, std::ios::binary);
  std::string text(kMaxScriptBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (file.bad() || (!file && !file.eof())) return {{}, fmt::format("cannot read script '{}'", path)};
  text.resize(static_cast<size_t>(file.gcount()));
  if (text.size() > kMaxScriptBytes)
    return {{}, fmt::format("larger than {} bytes", kMaxScriptBytes)};
  return ParseScript(text);
}

}  // namespace swarmfire
