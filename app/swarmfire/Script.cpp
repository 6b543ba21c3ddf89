#include "app/swarmfire/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace swarmfire {

namespace {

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
    if (args != 1 || !IsScriptKey(words[3])) return "key needs one of Space, G, Escape, Up, Down, Left, Right, Return";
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

}  // namespace

bool IsScriptKey(const std::string& name) { return ScriptKey(name) != engine::Key::Unknown; }

engine::Key ScriptKey(const std::string& name) {
  using engine::Key;
  static const std::pair<const char*, Key> kKeys[] = {
      {"Space", Key::Space}, {"G", Key::G},         {"Escape", Key::Escape}, {"Up", Key::Up},
      {"Down", Key::Down},   {"Left", Key::Left}, {"Right", Key::Right},   {"Return", Key::Return},
  };
  for (auto [n, k] : kKeys)
    if (name == n) return k;
  return Key::Unknown;
}

ScriptParse ParseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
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
  std::ifstream file(path);
  if (!file) return {{}, fmt::format("cannot read script '{}'", path)};
  std::stringstream text;
  text << file.rdbuf();
  return ParseScript(text.str());
}

}  // namespace swarmfire
