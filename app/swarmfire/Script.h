#pragma once
// Timed input for automation: one action per line, "at SECONDS ACTION ARGS".
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace swarmfire {

struct StickAction { float x, y; };
struct KeyAction { std::string key; };
struct TapAction { std::string object; };
struct TypeAction { std::string object, text; };
struct DumpAction { std::string file; };
struct QuitAction {};
using ScriptAction = std::variant<StickAction, KeyAction, TapAction, TypeAction, DumpAction, QuitAction>;

struct ScriptStep {
  double at;  // unscaled seconds since launch
  ScriptAction action;
  int line;
};

struct ScriptParse {
  std::vector<ScriptStep> steps;  // by time; lines with equal times keep file order
  std::string error;              // "line N: ..." when the script is refused
};

/// Keys a script may press.
bool IsScriptKey(const std::string& name);
/// Parses a script text. A word starting with '#' begins a comment; blank lines are skipped.
ScriptParse ParseScript(const std::string& text);
/// Reads and parses a file; a missing file, or one that is not a regular file of sane size, is an error.
ScriptParse LoadScript(const std::string& path);

}  // namespace swarmfire
