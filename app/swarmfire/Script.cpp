/*
 * Reads timed input scripts into a list of steps ordered by time. LoadScript checks and reads the
 * file, ParseScript goes through its lines, and ParseLine turns one line, freed of its comment,
 * into a ScriptStep or an error text. The first error discards the whole script.
 * Runner::ApplyDueSteps relies on the order, since it stops at the first step that is not due yet.
 * EncodeText and DecodeText are the two directions of the %XX form that lets typed text travel as
 * a single word.
 */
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

// std::stod throws when there is no number or it is out of range, and the catch turns that into
// false. Comparing the used length refuses "1.5s", and isfinite refuses the "nan" and "inf" that
// std::stod reads. out may have changed even when the result is false.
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
  // Only the blanks before the rest are dropped; those inside it stay. If nothing is left, the
  // search gives npos and erase clears the string.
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
  // "at 1 stick 0.5 -1" has five words and so two arguments. Each branch below tests this count
  // before it touches words[3] or later, which keeps the indexing within bounds.
  size_t args = words.size() - 3;
  if (action == "stick") {
    double x, y;
    if (args != 2 || !ParseNumber(words[3], x) || !ParseNumber(words[4], y)) return "stick needs two numbers X Y";
    if (std::abs(x) > 1 || std::abs(y) > 1) return "stick axes must lie between -1 and 1";
    step.action = StickAction{static_cast<float>(x), static_cast<float>(y)};
  } else if (action == "key") {
    if (args != 1 || !IsScriptKey(words[3])) return "key needs a key name such as Space, Escape, Up or Return";
    step.action = KeyAction{words[3]};
  } else if (action == "hold" || action == "release") {
    if (args != 1 || !IsScriptKey(words[3])) return action + " needs a key name such as Space, Escape, Up or Return";
    step.action = HoldAction{words[3], action == "hold"};
  } else if (action == "pad") {
    double x, y;
    if (args != 2 || !ParseNumber(words[3], x) || !ParseNumber(words[4], y) || std::abs(x) > 1 || std::abs(y) > 1)
      return "pad needs two numbers X Y between -1 and 1";
    step.action = PadAction{static_cast<float>(x), static_cast<float>(y)};
  } else if (action == "pointer") {
    double id, x, y;
    // With a wrong count kind stays empty, so the test below fails before it reads words[4] to
    // words[6].
    const std::string kind = args == 4 ? words[3] : "";
    if ((kind != "down" && kind != "move" && kind != "up") || !ParseNumber(words[4], id) || id < 0 || id > 1e6 ||
        id != std::floor(id) || !ParseNumber(words[5], x) || !ParseNumber(words[6], y) || std::abs(x) > 1e6 ||
        std::abs(y) > 1e6)
      return "pointer needs down, move or up, a pointer number and X Y in pixels";
    // The first letter is enough to tell down, move and up apart, and Runner::Apply chooses by it.
    // The id was checked to be whole and at most 1e6, so the cast to int loses nothing.
    step.action = PointerAction{kind[0], static_cast<int>(id), static_cast<float>(x), static_cast<float>(y)};
  } else if (action == "text") {
    std::string text;
    if (args != 1 || !DecodeText(words[3], text)) return "text needs one word of typed text, with %XX escapes";
    step.action = TextAction{text};
  } else if (action == "backspace") {
    double n;
    if (args != 1 || !ParseNumber(words[3], n) || n < 1 || n > 1000 || n != std::floor(n))
      return "backspace needs a count from 1 to 1000";
    step.action = BackspaceAction{static_cast<int>(n)};
  } else if (action == "focus") {
    if (args != 1 || (words[3] != "on" && words[3] != "off")) return "focus needs on or off";
    step.action = FocusAction{words[3] == "on"};
  } else if (action == "tap") {
    if (args != 1) return "tap needs one object name";
    step.action = TapAction{words[3]};
  } else if (action == "type") {
    if (args < 1) return "type needs an object name and the text";
    // The text is taken from the raw line because splitting into words would lose its spacing. A
    // name alone is accepted and gives an empty text.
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
    // In "tap Item#2 # second" the first '#' follows a letter and stays, while the second follows
    // a blank and is cut, which leaves "tap Item#2".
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

bool IsScriptKey(const std::string& name) { return ScriptKey(name) != engine::Key::Unknown; }

engine::Key ScriptKey(const std::string& name) { return engine::KeyNamed(name); }

std::string EncodeText(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // A blank would split the word and a leading '#' would start a comment, so "a b#" becomes
    // "a%20b%23". The unsigned loop variable keeps bytes from 0x80 up out of the first test, so
    // UTF-8 text passes unchanged.
    if (c <= 0x20 || c == '%' || c == '#' || c == 0x7f)
      out += fmt::format("%{:02X}", c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

bool DecodeText(const std::string& word, std::string& text) {
  text.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    // Both digits must lie inside the word: "%4" has size 2 and is refused, "%41" has size 3 and
    // goes on.
    if (i + 2 >= word.size()) return false;
    unsigned value = 0;
    for (size_t k = i + 1; k <= i + 2; ++k) {
      char h = word[k];
      int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'A' && h <= 'F' ? h - 'A' + 10 : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
      if (digit < 0) return false;
      // For "%41" this gives 4, then 4 * 16 + 1 = 65, the letter A.
      value = value * 16 + static_cast<unsigned>(digit);
    }
    text += static_cast<char>(value);
    // Skips the two digits; the loop's own step skips the '%'.
    i += 2;
  }
  return true;
}

ScriptParse ParseScript(const std::string& text) {
  ScriptParse result;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // getline leaves the '\r' of a CRLF line ending in place, and it would otherwise count as part
    // of a dumped file name's line or a typed text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = WithoutComment(std::move(line));
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ScriptStep step{0, QuitAction{}, number};
    if (std::string error = ParseLine(line, step); !error.empty()) {
      // Steps already read are dropped, so an error never comes with half a script.
      result.steps.clear();
      result.error = fmt::format("line {}: {}", number, error);
      return result;
    }
    result.steps.push_back(std::move(step));
  }
  // The sort must be stable: steps with equal times, such as a pointer's down and up recorded in
  // one frame, have to keep their order in the file.
  std::stable_sort(result.steps.begin(), result.steps.end(), [](auto& a, auto& b) { return a.at < b.at; });
  return result;
}

ScriptParse LoadScript(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {{}, fmt::format("cannot read script '{}'", path)};
  if (!std::filesystem::is_regular_file(status)) return {{}, "not a regular file"};
  std::ifstream file(path, std::ios::binary);
  // One byte more than the limit is asked for, so an oversized file shows itself without being
  // read in full.
  std::string text(kMaxScriptBytes + 1, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets both eof and fail, which is the normal case; a failure
  // without eof is a real read error.
  if (file.bad() || (!file && !file.eof())) return {{}, fmt::format("cannot read script '{}'", path)};
  text.resize(static_cast<size_t>(file.gcount()));
  if (text.size() > kMaxScriptBytes)
    return {{}, fmt::format("larger than {} bytes", kMaxScriptBytes)};
  return ParseScript(text);
}

}  // namespace swarmfire
